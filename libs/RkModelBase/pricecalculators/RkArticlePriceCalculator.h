#pragma once

#include "RkAbstractPriceCalculator.h"
#include "RkModelAddOnStatistic.h"

// The price of an article with a page count and the add-ons of a statistic.
class RKMODELBASE_EXPORT RkArticlePriceCalculator : public RkAbstractPriceCalculator
{
public:
    RkArticlePriceCalculator(const RkArticle& article, int pageCount);
    RkArticlePriceCalculator(const RkArticle& article, int pageCount, const RkModelAddOnStatistic& statistic);

    void setMainArticle(const RkArticle& article) { myArticle = article; }
    void setSpotColorAddOn(const RkPriceClass& priceClass) { myStatistic.setSpotColorAddOn(priceClass); }
    void setVideoAddOn(const RkPriceClass& priceClass) { myStatistic.setVideoAddOn(priceClass); }
    void setDesignStyleAddOns(const RkPriceClassSet& priceClasses) { myStatistic.setDesignStyleAddOns(priceClasses); }

    QMap<RkPriceClass, int> boughtAdditionalContent() const override { return myStatistic.additionalContent(); }
    int countGeoMapAreas() const override { return myStatistic.countGeoMapAreas(); }
    int countVideoAreas() const override { return myStatistic.countVideoAreas(); }
    int countPages() const override { return myPageCount; }
    RkPriceClass videoAddOn() const override { return myStatistic.videoAddOn(); }
    RkPriceClass spotColorAddOn() const override { return myStatistic.spotColorAddOn(); }
    RkArticle article() const override { return myArticle; }
    RkPriceClass flyLeafAddOn() const override { return myStatistic.flyLeafAddOn(); }
    RkArticleVariants flyLeafVariant() const override { return myStatistic.flyLeafVariants(); }
    RkPriceClassSet designStyleAddOns(PriceCalculatorOptions) const override { return myStatistic.designStyleAddOns(); }
    RkPriceClass panoPagesAddOn() const override { return myStatistic.panoPagesAddOn(); }

private:
    RkArticle myArticle;
    int myPageCount;
    RkModelAddOnStatistic myStatistic;
};
