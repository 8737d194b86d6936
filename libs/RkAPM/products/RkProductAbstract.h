#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QSet>
#include <QString>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkArticleId.h"
#include "RkArticleIdSet.h"
#include "RkArticleVariants.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkCoverType.h"
#include "RkDeliveryType.h"
#include "RkDiscountModel.h"
#include "RkExpressType.h"
#include "RkDiscountLimit.h"
#include "RkMoney.h"
#include "RkOrderSource.h"
#include "RkPriceBundle.h"
#include "RkPriceClass.h"
#include "RkProductType.h"
#include "RkShippingGroupId.h"
#include "RkTransferModel.h"

class RkAPMArticleDefinition;
class RkAPMArticlePriceInfo;
class RkAPMBill;
class RkAPMDeliveryTime;
class RkAPMDeliveryTimes;
class RkAPMOrderStatistic;
class RkAPMPriceKey;

// One entry of the catalogue: a thin, stable handle holding the article id,
// the shipping group and a deprecated mark. Names, classes, prices and delivery
// times are looked up in the article database on every call.
class RKAPM_EXPORT RkProductAbstract
{
    Q_DECLARE_TR_FUNCTIONS(RkProductAbstract)

public:
    explicit RkProductAbstract(const QDomElement& element);
    virtual ~RkProductAbstract();
    RkProductAbstract(const RkProductAbstract&) = delete;
    RkProductAbstract& operator=(const RkProductAbstract&) = delete;

    // The shared product for "none"; never deleted.
    static RkProductAbstract* nullProduct();

    virtual bool isValid() const { return true; }
    virtual RkMoney price() const;
    virtual RkMoney price(const RkAPMPriceKey& key, int count, const RkMoney& amount) const;
    virtual RkMoney minPrice(bool respectDiscountLimits) const;
    virtual RkPriceBundle minPrices(bool respectDiscountLimits) const;
    virtual RkMoney priceFirstFit() const;
    virtual QString fullQualifiedName() const;
    // Reads "id" and "group" again; a null element marks the product deprecated.
    virtual void update(const QDomElement& element);
    virtual RkPriceClass priceClass() const;
    virtual RkMoney minPriceFor(const RkAPMPriceKey& key, bool respectDiscountLimits) const;
    virtual RkPriceBundle minPricesFor(const RkAPMPriceKey& key, bool respectDiscountLimits) const;

    RkArticleId articleId() const { return myArticleId; }
    RkShippingGroupId shippingGroupId() const { return myShippingGroupId; }
    bool isDeprecated() const { return myDeprecated; }
    void setDeprecated(bool deprecated) { myDeprecated = deprecated; }

    QString name() const;
    QString editorName() const;

    RkAPMArticleDefinition articleDefinition() const;
    RkArticleClass articleClass() const;
    RkCoverType coverType() const;
    RkProductType productType() const;
    RkConfiguredArticleVariantList variants() const;
    QString orderTxtHead() const;
    bool hasOrderTxtHead(const QString& head) const;
    QString orderTxtBorder() const;
    bool isPagePackage() const;
    int countPrintPixels() const;
    RkArticleIdSet linkedArticleIds() const;

    RkAPMDeliveryTimes deliveryTimes() const;
    bool shippingTimesEnabled() const;
    RkAPMDeliveryTime shippingTime(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    bool isExpressable() const;
    bool isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;

    RkAPMArticlePriceInfo priceInfo() const;
    bool isOrderableViaPOS() const;
    RkTransferModel transferModel() const;
    RkDiscountLimit fotoBasePackageLimit(const RkOrderSource& source) const;
    bool isOfferPriceValid(const RkAPMPriceKey& key) const;
    bool isOrderableThisWay(const RkOrderSource& source) const;
    bool hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const;
    QSet<RkDiscountLimit> discountLimits(const RkAPMPriceKey& key) const;
    RkMoney nonOfferPrice(const RkAPMPriceKey& key) const;
    RkMoney baseTransferPrice(const RkAPMPriceKey& key) const;
    RkMoney unitTransferPrice(const RkAPMPriceKey& key) const;
    RkMoney unitTransferPriceFor(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic) const;
    RkMoney transferPriceFor(const RkAPMPriceKey& key, int count, const RkMoney& itemCost,
                             const RkAPMOrderStatistic* statistic) const;
    RkMoney priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const;
    RkPriceBundle pricesAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const;
    RkMoney priceFor(const RkAPMPriceKey& key, int count, const RkMoney& amount, RkAPMBill* bill,
                     const RkAPMOrderStatistic* statistic) const;

    // The smallest count at which the lowest unit price applies.
    int bestPriceCountFor(const RkAPMPriceKey& key) const;
    int bestPriceCount() const;

    bool hasArticleClass(const RkArticleClass& articleClass) const;
    bool isAddOn() const;
    bool isOrderable() const;
    bool isCompatibleWithArticleId(const RkArticleId& articleId) const;
    bool matches(const RkArticleId& articleId, const RkPriceClass& priceClass) const;

    static QString orderTxtHeadVideoAddOn();
    static QString orderTxtHeadPagePackage();
    static QString orderTxtHeadWallHolder();
    static QString orderTxtHeadFrame();
    static QString orderTxtHeadPhotoProduct();

private:
    RkArticleId myArticleId = RkArticleId(0);
    RkShippingGroupId myShippingGroupId = RkShippingGroupId(-1);
    bool myDeprecated = true;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkProductAbstract& product);
