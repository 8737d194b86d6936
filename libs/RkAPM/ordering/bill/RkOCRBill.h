#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkExpressTypeList.h"
#include "RkOCRBillImpl.h"
#include "RkShippingGroupIdList.h"

class RkAPMOrderStatistic;
class RkProductAbstract;

// The order server's calculation for one shipping group: positions, fees,
// taxes, coupons and shipping dates per express type.
class RKAPM_EXPORT RkOCRBill
{
public:
    RkOCRBill();
    // An "order" element of the calculation answer.
    explicit RkOCRBill(const QDomElement& order);
    virtual ~RkOCRBill();
    RkOCRBill(const RkOCRBill&);
    RkOCRBill(RkOCRBill&&) noexcept;
    RkOCRBill& operator=(const RkOCRBill&);
    RkOCRBill& operator=(RkOCRBill&&) noexcept;

    bool isValid() const;
    RkShippingGroupId shippingGroupId() const { return d->myShippingGroupId; }
    RkShippingGroupIdList shippingGroupIds() const;
    RkOCRBillPositionList positions() const { return d->myPositions; }
    RkOCRBillPosition positionByArticleId(const RkArticleId& articleId) const;
    RkOCRBillPosition positionByStatistic(const RkAPMOrderStatistic& statistic) const;

    RkMoney totalSumValue() const { return d->myBillSum; }
    RkMoney subTotalValue() const;
    RkMoney paymentFee() const { return d->myPaymentFee.price(); }
    RkMoney shipmentFee() const { return d->myShipmentFee.price(); }
    RkMoney transferFee() const { return d->myTransfer.price(); }
    RkMoney expressFee() const { return d->myExpressFee.price(); }
    RkExpressType expressType() const;
    RkMoney salesTaxValue() const { return d->mySalesTax; }
    RkMoney provincialSalesTax() const { return d->myProvincialSalesTax; }
    bool salesTaxIsValid() const { return d->mySalesTax.amount() != -1; }
    bool provincialSalesTaxIsValid() const { return d->myProvincialSalesTax.amount() != -1; }
    RkOCRBillCouponList coupons() const { return d->myCoupons; }
    RkAPMShippingDate shippingDate(const RkExpressType& type) const;
    RkExpressTypeList possibleExpressTypes() const;

    void markCouponAsDefective(const QString& code);
    void initForDravo() const;

    void buildOrderDeclarationTransferElement(QDomElement& parent) const;
    void buildOrderDeclarationExpressElement(QDomElement& parent) const;
    void buildOrderDeclarationPaymentElement(QDomElement& parent) const;
    void buildOrderDeclarationShipmentElement(QDomElement& parent) const;
    void buildOrderDeclarationSalesTaxElement(QDomElement& parent) const;
    bool checkIntegrityPostOrder() const;

    bool operator==(const RkOCRBill& other) const;
    bool operator!=(const RkOCRBill& other) const { return !(*this == other); }

    // Every ordered add-on must stand among the position's parts with exactly
    // the ordered count per piece, and every part must be an ordered add-on.
    static bool checkOrderedAddOns(const RkOCRBillPosition& position, const RkAPMOrderStatistic& statistic,
                                   RkProductAbstract* mainProduct);

private:
    QSharedDataPointer<RkOCRBillImpl> d;
};
