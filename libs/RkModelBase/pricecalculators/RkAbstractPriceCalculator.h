#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include "RkAPMPriceKey.h"
#include "RkArticle.h"
#include "RkArticleVariants.h"
#include "RkModelBaseExport.h"
#include "RkMoney.h"
#include "RkOrderStatistic.h"
#include "RkPriceClass.h"
#include "RkPriceClassSet.h"
#include "RkSpotColor.h"

// What one piece of a product costs and why: the main article plus what the
// customer added to it (page packages, panorama pages, flyleaf, contents, map
// and video areas, finishing, design-style supplements), each charged through
// an add-on article of the main article. Subclasses say what was chosen.
class RKMODELBASE_EXPORT RkAbstractPriceCalculator
{
    Q_DECLARE_TR_FUNCTIONS(RkAbstractPriceCalculator)

public:
    using PriceCalculatorOptions = quint32;

    RkAbstractPriceCalculator() = default;
    virtual ~RkAbstractPriceCalculator() = default;

    virtual QMap<RkPriceClass, int> boughtAdditionalContent() const = 0;
    virtual int countGeoMapAreas() const = 0;
    virtual int countVideoAreas() const = 0;
    virtual int countPages() const = 0;
    virtual RkPriceClass videoAddOn() const = 0;
    virtual RkPriceClass spotColorAddOn() const = 0;
    virtual RkArticle article() const = 0;
    virtual RkPriceClass flyLeafAddOn() const = 0;
    virtual RkArticleVariants flyLeafVariant() const = 0;
    virtual RkPriceClassSet designStyleAddOns(PriceCalculatorOptions options) const = 0;
    virtual RkPriceClass panoPagesAddOn() const = 0;
    virtual RkAPMPriceKey defaultPriceKey() const;

    RkMoney priceOfProduct() const { return priceOfProduct(defaultPriceKey()); }
    RkMoney priceOfProduct(const RkAPMPriceKey& key) const;
    RkMoney nonOfferPriceOfProduct() const;
    RkMoney priceOfPagePackages() const { return priceOfPagePackages(defaultPriceKey()); }
    RkMoney priceOfPagePackages(const RkAPMPriceKey& key) const;
    RkMoney priceOfPanoPages() const { return priceOfPanoPages(defaultPriceKey()); }
    RkMoney priceOfPanoPages(const RkAPMPriceKey& key) const;
    RkMoney priceOfFlyLeaf(const RkAPMPriceKey& key) const;
    RkMoney priceOfContents() const { return priceOfContents(defaultPriceKey()); }
    RkMoney priceOfContents(const RkAPMPriceKey& key) const;
    RkMoney priceOfGeoMapAreas() const { return priceOfGeoMapAreas(defaultPriceKey()); }
    RkMoney priceOfGeoMapAreas(const RkAPMPriceKey& key) const;
    RkMoney priceOfGeoMapArea() const { return priceOfGeoMapArea(defaultPriceKey()); }
    RkMoney priceOfGeoMapArea(const RkAPMPriceKey& key) const;
    RkMoney priceOfVideoAreas() const { return priceOfVideoAreas(defaultPriceKey()); }
    RkMoney priceOfVideoAreas(const RkAPMPriceKey& key) const;
    RkMoney priceOfSpotColor() const { return priceOfSpotColor(defaultPriceKey()); }
    RkMoney priceOfSpotColor(const RkAPMPriceKey& key) const;
    RkMoney priceOfSpotColor(const RkSpotColor& color) const { return priceOfSpotColor(color, defaultPriceKey()); }
    RkMoney priceOfSpotColor(const RkSpotColor& color, const RkAPMPriceKey& key) const;
    RkMoney priceOfDesignStyle(const RkAPMPriceKey& key, PriceCalculatorOptions options) const;
    // Without a key: under the key that findOrderablePriceKey finds.
    RkMoney unitPrice() const;
    RkMoney unitPrice(const RkAPMPriceKey& key) const;
    RkMoney nonOfferUnitPrice(const RkAPMPriceKey& key) const;

    RkOrderStatistic boughtPagePackages() const;
    RkOrderStatistic boughtPanoPages() const;
    RkOrderStatistic boughtTemplates() const;
    RkOrderStatistic boughtMapAreas() const;
    RkOrderStatistic boughtVideoAreas() const;
    RkOrderStatistic boughtSpotColor() const;
    RkOrderStatistic boughtDesignStyleSupplements(PriceCalculatorOptions options) const;

    RkArticle findAddOn(const RkPriceClass& priceClass) const;
    RkArticle findVideoAddOn() const;
    int countPagePackages() const;
    QMap<RkPriceClass, int> correctedAdditionalContent() const;
    int countAdditionalContents() const;
    bool isOrderable(const RkAPMPriceKey& key) const;
    // Invalid when no way of ordering accepts the product.
    RkAPMPriceKey findOrderablePriceKey() const;

    QString priceLine(const QString& label, const RkMoney& amount, int count, bool bold) const;
    QString productPriceLine(const QString& label, const RkMoney& amount, int count, bool bold);
    QString styledNonOfferPrice(const RkMoney& amount, bool withSymbol) const;
    QString strikeTroughPriceHint() const;
    QString currentMarker() const { return myCurrentMarker; }
    QString nonOfferPriceMarker() const { return myNonOfferPriceMarker; }
    QList<QString> priceLinesForContent(const RkAPMPriceKey& key) const;
    QList<QString> priceLinesForDesignStyle(const RkAPMPriceKey& key) const;
    QString createBillText(const QString& pagePackageName);

private:
    // The main article's dependent article for the price class, without fallbacks.
    RkArticle directAddOn(const RkPriceClass& priceClass) const;
    QString row(const QString& label, const QString& amountText, int count, bool bold) const;

    QString myCurrentMarker;
    QString myNonOfferPriceMarker;
};
