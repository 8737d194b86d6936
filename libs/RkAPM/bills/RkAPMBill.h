#pragma once

#include <QList>

#include "RkAPMBillPositionList.h"
#include "RkAPMExport.h"
#include "RkAPMOrderStatistic.h"
#include "RkAPMStatus.h"
#include "RkExpressType.h"
#include "RkShippingGroupId.h"

class RkPaymentMethod;
class RkShipmentMethod;

// The local bill of one shipping group: every counted product, then the
// transfer, payment and express fees, each as positions. Owns its positions.
class RKAPM_EXPORT RkAPMBill
{
public:
    RkAPMBill(const RkShippingGroupId& group, const RkAPMStatus& status, const RkExpressType& expressType,
              const RkAPMOrderStatistic& statistic);
    RkAPMBill(const RkAPMBill& other);
    RkAPMBill& operator=(const RkAPMBill&) = delete;
    virtual ~RkAPMBill();

    bool isValid() const { return myPositions.isValid(); }
    RkAPMBillPositionList billPositions(const RkArticleClass& classes) const { return myPositions.filter(classes); }
    RkAPMBillPositionList billPositions(RkProductAbstract* product) const { return myPositions.filter(product); }
    RkAPMBillPositionList sortedBillPositions(const RkArticleClass& classes) const;
    RkAPMBillPosition* billPosition(const RkProductAbstract* product) const { return myPositions.position(product); }

    RkMoney totalItemCost(const RkArticleClass& classes) const;
    RkMoney totalFinalCost() const;
    bool totalPriceIsVoid() const;
    int totalItemCount(const RkArticleClass& classes) const;

    RkProductAbstract* transferProduct() const;
    RkProductAbstract* expressProduct() const;
    RkProductAbstract* paymentProduct() const;
    RkMoney priceOfExpressFee() const;
    RkMoney priceOfPaymentFee() const;
    RkMoney priceOfUnitTransfer() const;
    RkMoney priceOfBaseTransfer() const;
    RkMoney transferFee() const;
    static RkMoney priceOfPaymentFee(const RkPaymentMethod& method, const RkAPMPriceKey& key);
    static RkMoney priceOfShipmentFee(const RkShipmentMethod& method, const RkAPMPriceKey& key);

    RkAPMStatus apmStatus() const { return myStatus; }
    RkOrderSource orderSource() const { return myStatus.orderSource(); }
    RkShippingGroupId shippingGroup() const { return myShippingGroup; }
    const RkAPMOrderStatistic& statistic() const { return myStatistic; }
    RkExpressType expressType() const { return myExpressType; }

    void addBillPosition(RkAPMBillPositionAbstract* position);
    void addBillPositions(const RkAPMBillPositionList& positions);
    void filterOutArticles(const QList<RkArticleId>& articles);
    void dump() const;

    // All classes but the fees.
    static RkArticleClass nonFeeClasses();

private:
    void build();
    RkMoney feePrice(RkProductAbstract* product) const;

    RkAPMBillPositionList myPositions;
    RkAPMOrderStatistic myStatistic;
    RkShippingGroupId myShippingGroup;
    RkAPMStatus myStatus;
    RkExpressType myExpressType;
};
