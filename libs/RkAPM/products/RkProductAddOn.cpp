#include "RkProductAddOn.h"

#include "RkXMLParser.h"

RkPriceClass RkProductAddOn::detectPriceClass(const QDomElement& element)
{
    return RkPriceClass::create(element.attribute(QStringLiteral("price_class")));
}

RkProductAddOn::RkProductAddOn(const QDomElement& element) : RkProductAbstract(element), myPriceClass(detectPriceClass(element)) {}
