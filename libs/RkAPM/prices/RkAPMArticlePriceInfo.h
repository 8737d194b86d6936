#pragma once

#include <QDebug>
#include <QDomElement>
#include <QSet>
#include <QString>

#include "RkAPMExport.h"
#include "RkAPMPriceValues.h"
#include "RkArticleId.h"
#include "RkDiscountLimitSet.h"
#include "RkMoney.h"
#include "RkPriceBundle.h"
#include "RkTransferModel.h"

class RkAPMBill;
class RkAPMBillPositionAbstract;
class RkAPMBillPositionList;
class RkAPMOrderStatistic;
class RkProductAbstract;

// Everything known about the price of one article, and the price lookup.
//
// Counts times prices are computed in 64 bits; a total outside the 32-bit
// range is no price (-1) rather than a wrapped, possibly negative, amount.
// A lookup that finds no valid value adds an invalid position to the bill,
// so that a bill with an unpriceable line is never taken as valid.
class RKAPM_EXPORT RkAPMArticlePriceInfo
{
public:
    RkAPMArticlePriceInfo() = default;
    explicit RkAPMArticlePriceInfo(const RkArticleId& id) : myArticleId(id) {}
    RkAPMArticlePriceInfo(const RkArticleId& id, const QDomElement& element);
    virtual ~RkAPMArticlePriceInfo() = default;

    bool operator==(const RkAPMArticlePriceInfo& other) const;
    bool operator!=(const RkAPMArticlePriceInfo& other) const { return !(*this == other); }
    bool isValid() const;
    void clear();
    void update(const QDomElement& element);
    static RkAPMPriceValues parsePrice(const QDomElement& price);
    static RkAPMPriceValues parsePricesGroup(const QDomElement& group);
    static RkTransferModel parseTransferModel(const QDomElement& element);

    RkArticleId articleId() const { return myArticleId; }
    RkAPMPriceValue priceValue(const RkAPMPriceKey& key) const { return myValues.value(key); }
    int maxDiscountLevel() const { return myValues.maxDiscountLevel(); }
    RkTransferModel transferModel() const { return myTransferModel; }
    QSet<int> discountModels() const { return myModels; }
    bool hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const;
    RkDiscountLimit fotoBasePackageLimit(const RkOrderSource& source) const;
    RkMoney nonOfferPrice(const RkAPMPriceKey& key) const;
    bool isOfferPriceValid(const RkAPMPriceKey& key) const;
    RkMoney baseTransferPrice(const RkAPMPriceKey& key) const;
    RkMoney unitTransferPrice(const RkAPMPriceKey& key) const;
    int bestDiscountLevel(const RkAPMPriceKey& key, int count) const;
    RkPriceBundle pricesAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const;
    RkMoney priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const;
    RkDiscountLimitSet discountLimits(const RkAPMPriceKey& key) const;

    RkMoney priceFor(const RkAPMPriceKey& key, int count, const RkMoney& billingSum, RkAPMBill* bill,
                     const RkAPMOrderStatistic* statistic) const;
    RkMoney transferPriceFor(const RkAPMPriceKey& key, int count, const RkMoney& billingSum,
                             const RkAPMOrderStatistic* statistic) const;
    RkMoney priceInModel(const RkAPMPriceKey& key, int count, const RkMoney& billingSum, RkAPMBill* bill) const;
    RkDiscountModel bestDiscountModel(const RkAPMPriceKey& key, int count, const RkMoney& billingSum,
                                      int inheritedLevel) const;

    RkMoney priceBulk(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const;
    RkMoney priceBulkTransfer(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const;
    RkMoney priceExpressFee(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const;
    RkMoney priceInheritedDiscount(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const;
    RkMoney priceFotoPackage(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const;
    RkMoney priceBillingSumTransfer(const RkAPMPriceKey& key, const RkMoney& billingSum,
                                    RkAPMBillPositionList* list) const;

    RkMoney baseTransferPriceInTransferModel2(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic) const;
    RkMoney unitTransferPriceInTransferModel2(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic) const;
    RkMoney priceInTransferModel2(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic,
                                  RkAPMBill* bill) const;

    bool isOrderableThisWay(const RkOrderSource& source) const;
    bool canOrderPOS() const;

    RkProductAbstract* product() const;
    RkAPMBillPositionAbstract* createBillPosition(int unitCount, int itemsPerUnit, const RkDiscountLimit& limit,
                                                  const RkMoney& unitPrice, const RkMoney& nonOfferPrice) const;
    // A priced position for a valid value, else an invalid position.
    RkAPMBillPositionAbstract* createBillPosition(int unitCount, int itemsPerUnit,
                                                  const RkAPMPriceValue& value) const;

    QString dump() const;

private:
    // The key with the level the count reaches.
    RkAPMPriceKey reachedKey(const RkAPMPriceKey& key, int count) const;
    RkMoney flatPrice(const RkAPMPriceKey& key, int model, int count, RkAPMBillPositionList* list) const;
    int inheritedLevel(RkAPMBill* bill) const;

    RkArticleId myArticleId = RkArticleId(0);
    RkAPMPriceValues myValues;
    QSet<int> myModels;
    RkTransferModel myTransferModel = RkTransferModel(TransferModel_UNKNOWN);
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkAPMArticlePriceInfo& info);
