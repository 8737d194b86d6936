#pragma once

#include "RkProductAbstract.h"

// An ordinary article of the catalogue.
class RKAPM_EXPORT RkProduct : public RkProductAbstract
{
public:
    explicit RkProduct(const QDomElement& element) : RkProductAbstract(element) {}

    // The name with the name of the shipping group in brackets.
    QString fullQualifiedName() const override;
};
