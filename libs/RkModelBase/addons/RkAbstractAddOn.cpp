#include "RkAbstractAddOn.h"

#include <QStringList>

RkAbstractAddOn::RkAbstractAddOn(const RkPriceClass& priceClass, const RkArticleVariants& variants)
    : myPriceClass(priceClass), myVariants(variants)
{
}

RkAbstractAddOn::RkAbstractAddOn(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    myPriceClass = RkPriceClass::create(parts.value(0));
    myVariants = RkArticleVariants(parts.size() >= 2 ? parts.at(1) : QString());
}

bool RkAbstractAddOn::operator==(const RkAbstractAddOn& other) const
{
    return myPriceClass == other.myPriceClass && myVariants == other.myVariants;
}
