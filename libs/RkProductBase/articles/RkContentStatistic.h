#pragma once

#include <QMap>

#include "RkPriceClass.h"
#include "RkPriceClassSet.h"
#include "RkProductBaseExport.h"

// The map and video areas of a project and the additional content bought for it.
class RKPRODUCTBASE_EXPORT RkContentStatistic
{
public:
    RkContentStatistic(int geoMapAreas = 0, int videoAreas = 0,
                       const QMap<RkPriceClass, int>& boughtAdditionalContent = {});
    virtual ~RkContentStatistic() = default;
    RkContentStatistic(const RkContentStatistic&) = default;
    RkContentStatistic(RkContentStatistic&&) = default;
    RkContentStatistic& operator=(const RkContentStatistic&) = default;
    RkContentStatistic& operator=(RkContentStatistic&&) = default;

    int countGeoMapAreas() const { return myGeoMapAreas; }
    int countVideoAreas() const { return myVideoAreas; }
    QMap<RkPriceClass, int> boughtAdditionalContent() const { return myBought; }
    int count(const RkPriceClass& priceClass) const;
    bool isPriceClassAddOnApplied(const RkPriceClassSet& set) const;
    void addAddOn(const RkPriceClass& priceClass, int count);
    void removeAddOn(const RkPriceClass& priceClass);
    void replaceAddOn(const RkPriceClass& oldClass, const RkPriceClass& newClass);
    void adaptFromOrToVario(bool wasVario, bool isVario);

private:
    int myGeoMapAreas = 0;
    int myVideoAreas = 0;
    QMap<RkPriceClass, int> myBought;
};
