#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkAPMStatus.h"
#include "RkExpressKey.h"
#include "RkOCRBillHash.h"
#include "RkOCRBillList.h"
#include "RkPaymentMethodList.h"
#include "RkPermittedPayMethodList.h"

// The order server's calculation of an order: one bill per shipping group,
// the totals and the permitted payment methods. Copies share the bills, and
// with them the used quantities of positions and parts.
class RKAPM_EXPORT RkOrderCalculationResult
{
public:
    RkOrderCalculationResult() = default;
    RkOrderCalculationResult(const RkAPMStatus& status, const QDomElement& content);
    virtual ~RkOrderCalculationResult() = default;

    bool isValid() const;
    int numOfBills() const { return int(myBills.size()); }
    int numOfProducts() const { return myProductsQuantity; }
    RkMoney totalBillSum() const { return myTotalBillSum; }
    RkMoney totalCouponSum() const { return myTotalCouponSum; }
    RkMoney totalProductsSum() const { return myTotalProductsSum; }
    RkMoney totalTransfer() const { return myTotalTransfer; }

    RkOCRBill bill(const RkShippingGroupId& group) const;
    RkOCRBillList bills() const;
    QList<RkShippingGroupId> billDeclarationOrder() const { return myDeclarationOrder; }
    RkOCRBillList billsInDeclarationOrder() const;
    RkOCRBillCouponList coupons() const;
    RkExpressTypeList possibleExpressTypes() const;
    RkExpressTypeList possibleExpressTypes(const RkShippingGroupId& group) const;
    RkExpressType expressType(const RkShippingGroupId& group) const;
    RkAPMShippingDate shippingDate(const RkExpressKey& key) const;
    RkPaymentMethodList availablePayMethods() const;
    RkPermittedShipmentMethodList availableShipmentMethods(const RkPaymentMethod& method) const;
    RkAPMStatus apmStatus() const { return myStatus; }

    void markCouponAsDefective(const QString& code);
    void initForDravo();
    void clear();

    void buildOrderDeclarationTransferElement(QDomElement& parent, const RkShippingGroupId& group) const;
    void buildOrderDeclarationExpressElement(QDomElement& parent, const RkShippingGroupId& group) const;
    void buildOrderDeclarationPaymentElement(QDomElement& parent, const RkShippingGroupId& group) const;
    void buildOrderDeclarationShipmentElement(QDomElement& parent, const RkShippingGroupId& group) const;
    void buildOrderDeclarationSalesTaxElement(QDomElement& parent, const RkShippingGroupId& group) const;

    bool operator==(const RkOrderCalculationResult& other) const;
    bool operator!=(const RkOrderCalculationResult& other) const { return !(*this == other); }

private:
    RkAPMStatus myStatus;
    RkOCRBillHash myBills;
    QList<RkShippingGroupId> myDeclarationOrder;
    int myProductsQuantity = 0;
    RkMoney myTotalBillSum = RkMoney(0);
    RkMoney myTotalCouponSum = RkMoney(0);
    RkMoney myTotalProductsSum = RkMoney(0);
    RkMoney myTotalTransfer = RkMoney(0);
    RkPermittedPayMethodList myPermittedPayMethods;
};
