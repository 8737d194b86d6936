#pragma once

#include "RkArticleVariants.h"
#include "RkContentStatistic.h"
#include "RkPriceClass.h"
#include "RkPriceClassSet.h"
#include "RkProductBaseExport.h"

// A project's content statistic together with the price classes of the add-ons
// that its product uses.
class RKPRODUCTBASE_EXPORT RkModelAddOnStatistic
{
public:
    RkModelAddOnStatistic(const RkContentStatistic& statistic, const RkPriceClass& videoAddOn,
                          const RkPriceClass& spotColorAddOn);
    explicit RkModelAddOnStatistic(const RkContentStatistic& statistic);
    virtual ~RkModelAddOnStatistic() = default;
    RkModelAddOnStatistic(const RkModelAddOnStatistic&) = default;
    RkModelAddOnStatistic& operator=(const RkModelAddOnStatistic&) = default;

    RkContentStatistic contentStatistic() const { return myStatistic; }
    int countGeoMapAreas() const { return myStatistic.countGeoMapAreas(); }
    int countVideoAreas() const { return myStatistic.countVideoAreas(); }
    QMap<RkPriceClass, int> additionalContent() const { return myStatistic.boughtAdditionalContent(); }
    int count(const RkPriceClass& priceClass) const { return myStatistic.count(priceClass); }
    void addAddOn(const RkPriceClass& priceClass, int count) { myStatistic.addAddOn(priceClass, count); }
    void removeAddOn(const RkPriceClass& priceClass) { myStatistic.removeAddOn(priceClass); }

    RkPriceClass videoAddOn() const { return myVideoAddOn; }
    RkPriceClass spotColorAddOn() const { return mySpotColorAddOn; }
    RkPriceClass flyLeafAddOn() const { return myFlyLeafAddOn; }
    RkArticleVariants flyLeafVariants() const { return myFlyLeafVariants; }
    RkPriceClassSet designStyleAddOns() const { return myDesignStyleAddOns; }
    RkPriceClass panoPagesAddOn() const { return myPanoPagesAddOn; }
    void setVideoAddOn(const RkPriceClass& priceClass) { myVideoAddOn = priceClass; }
    void setSpotColorAddOn(const RkPriceClass& priceClass) { mySpotColorAddOn = priceClass; }
    void setDesignStyleAddOns(const RkPriceClassSet& set) { myDesignStyleAddOns = set; }
    void setPanoPagesAddOn(const RkPriceClass& priceClass) { myPanoPagesAddOn = priceClass; }
    void setFlyLeafAddOn(const RkPriceClass& priceClass, const RkArticleVariants& variants)
    {
        myFlyLeafAddOn = priceClass;
        myFlyLeafVariants = variants;
    }

private:
    RkContentStatistic myStatistic;
    RkPriceClass myVideoAddOn;
    RkPriceClass mySpotColorAddOn;
    RkPriceClass myFlyLeafAddOn;
    RkArticleVariants myFlyLeafVariants;
    RkPriceClassSet myDesignStyleAddOns;
    RkPriceClass myPanoPagesAddOn;
};
