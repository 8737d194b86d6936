#include "RkContentStatistic.h"

RkContentStatistic::RkContentStatistic(int geoMapAreas, int videoAreas,
                                       const QMap<RkPriceClass, int>& boughtAdditionalContent)
    : myGeoMapAreas(geoMapAreas), myVideoAreas(videoAreas), myBought(boughtAdditionalContent)
{
}

int RkContentStatistic::count(const RkPriceClass& priceClass) const
{
    return myBought.value(priceClass, 0);
}

bool RkContentStatistic::isPriceClassAddOnApplied(const RkPriceClassSet& set) const
{
    for (auto it = myBought.constBegin(); it != myBought.constEnd(); ++it)
        if (set.contains(it.key()))
            return true;
    return false;
}

void RkContentStatistic::addAddOn(const RkPriceClass& priceClass, int count)
{
    myBought.insert(priceClass, count);
}

void RkContentStatistic::removeAddOn(const RkPriceClass& priceClass)
{
    myBought.remove(priceClass);
}

void RkContentStatistic::replaceAddOn(const RkPriceClass& oldClass, const RkPriceClass& newClass)
{
    const int oldCount = myBought.value(oldClass, 0);
    if (oldCount > 0)
        myBought.insert(newClass, oldCount);
    myBought.remove(oldClass);
}

void RkContentStatistic::adaptFromOrToVario(bool wasVario, bool isVario)
{
    if (wasVario == isVario)
        return;
    for (auto it = myBought.begin(); it != myBought.end(); ++it)
        it.value() = isVario ? 10 : 1;
}
