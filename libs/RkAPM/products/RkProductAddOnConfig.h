#pragma once

#include <QDomElement>
#include <QRegularExpression>

#include "RkAPMExport.h"
#include "RkPriceClass.h"

// A pattern over price classes with a group-default flag.
class RKAPM_EXPORT RkProductAddOnConfig
{
public:
    explicit RkProductAddOnConfig(const QDomElement& element);

    bool isValid() const { return myExpression.isValid() && !myExpression.pattern().isEmpty(); }
    bool isGroupDefault() const { return myGroupDefault; }
    // A match anywhere in the price class's text.
    bool matches(const RkPriceClass& priceClass) const;

private:
    QRegularExpression myExpression;
    bool myGroupDefault = false;
};
