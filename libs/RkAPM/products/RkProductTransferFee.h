#pragma once

#include "RkProductAbstract.h"

// The transfer (shipping) fee of one shipping group.
class RKAPM_EXPORT RkProductTransferFee : public RkProductAbstract
{
public:
    explicit RkProductTransferFee(const QDomElement& element) : RkProductAbstract(element) {}
};
