#pragma once

#include "RkExpressType.h"
#include "RkProductAbstract.h"

// The fee of express delivery in one shipping group.
class RKAPM_EXPORT RkProductExpressFee : public RkProductAbstract
{
public:
    explicit RkProductExpressFee(const QDomElement& element);

    RkExpressType expressType() const { return myExpressType; }
    static const QString STR_EXPRESS;

private:
    RkExpressType myExpressType;
};
