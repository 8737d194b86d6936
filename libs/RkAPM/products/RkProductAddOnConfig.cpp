#include "RkProductAddOnConfig.h"

#include "RkXMLParser.h"

RkProductAddOnConfig::RkProductAddOnConfig(const QDomElement& element)
    : myExpression(element.text()), myGroupDefault(RkXMLParser::boolAttribute(element, QStringLiteral("default"), false))
{
}

bool RkProductAddOnConfig::matches(const RkPriceClass& priceClass) const
{
    return isValid() && myExpression.match(priceClass.toString()).hasMatch();
}
