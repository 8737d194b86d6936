#include "RkOrderCalculationResult.h"

#include <QDebug>

#include "RkXMLParser.h"

RkOrderCalculationResult::RkOrderCalculationResult(const RkAPMStatus& status, const QDomElement& content)
    : myStatus(status)
{
    myProductsQuantity = RkXMLParser::intText(content, QStringLiteral("total_products_quantity"), 0);
    myTotalBillSum = RkMoney(RkXMLParser::intText(content, QStringLiteral("total_bill_sum"), 0));
    myTotalCouponSum = RkMoney(RkXMLParser::intText(content, QStringLiteral("total_coupon_sum"), 0));
    myTotalProductsSum = RkMoney(RkXMLParser::intText(content, QStringLiteral("total_products_sum"), 0));
    myTotalTransfer = RkMoney(RkXMLParser::intText(content, QStringLiteral("total_transfer"), 0));
    myPermittedPayMethods = RkPermittedPayMethodList(content);
    for (QDomElement order = content.firstChildElement(QStringLiteral("order")); !order.isNull();
         order = order.nextSiblingElement(QStringLiteral("order"))) {
        const RkOCRBill bill(order);
        if (!bill.isValid())
            continue;
        myDeclarationOrder.append(bill.shippingGroupId());
        myBills.insert(bill.shippingGroupId(), bill);
    }
    const int declared = RkXMLParser::intText(content, QStringLiteral("total_parts"), 0);
    if (declared != myBills.size()) {
        qWarning() << "Number of bills dosn't match total_parts";
        myBills.clear();
    }
}

bool RkOrderCalculationResult::isValid() const
{
    if (myBills.isEmpty())
        return false;
    for (const RkOCRBill& bill : myBills)
        if (!bill.isValid())
            return false;
    return true;
}

RkOCRBill RkOrderCalculationResult::bill(const RkShippingGroupId& group) const
{
    return myBills.value(group, RkOCRBill());
}

RkOCRBillList RkOrderCalculationResult::bills() const
{
    return RkOCRBillList(myBills.values()).sortedByShippingGroupId();
}

RkOCRBillList RkOrderCalculationResult::billsInDeclarationOrder() const
{
    RkOCRBillList result;
    for (const RkShippingGroupId& group : myDeclarationOrder)
        result.append(bill(group));
    return result;
}

RkOCRBillCouponList RkOrderCalculationResult::coupons() const
{
    RkOCRBillCouponList result;
    for (const RkOCRBill& bill : myBills)
        result.unite(bill.coupons());
    return result;
}

RkExpressTypeList RkOrderCalculationResult::possibleExpressTypes() const
{
    QList<RkExpressType> result;
    bool first = true;
    for (const RkOCRBill& bill : myBills) {
        const RkExpressTypeList offered = bill.possibleExpressTypes();
        if (first) {
            result = offered;
            first = false;
            continue;
        }
        QList<RkExpressType> kept;
        for (const RkExpressType& type : std::as_const(result))
            if (offered.contains(type) && !kept.contains(type))
                kept.append(type);
        result = kept;
    }
    return RkExpressTypeList(result);
}

RkExpressTypeList RkOrderCalculationResult::possibleExpressTypes(const RkShippingGroupId& group) const
{
    return myBills.possibleExpressTypes(group);
}

RkExpressType RkOrderCalculationResult::expressType(const RkShippingGroupId& group) const
{
    return bill(group).expressType();
}

RkAPMShippingDate RkOrderCalculationResult::shippingDate(const RkExpressKey& key) const
{
    return bill(key.shippingGroupId()).shippingDate(key.expressType());
}

RkPaymentMethodList RkOrderCalculationResult::availablePayMethods() const
{
    return myPermittedPayMethods.toPaymentMethodList();
}

RkPermittedShipmentMethodList RkOrderCalculationResult::availableShipmentMethods(const RkPaymentMethod& method) const
{
    return myPermittedPayMethods.value(method.paymentId()).availableShipmentMethods();
}

void RkOrderCalculationResult::markCouponAsDefective(const QString& code)
{
    myBills.markCouponAsDefective(code);
}

void RkOrderCalculationResult::initForDravo()
{
    for (const RkOCRBill& bill : std::as_const(myBills))
        bill.initForDravo();
}

void RkOrderCalculationResult::clear()
{
    myBills.clear();
    myDeclarationOrder.clear();
    myProductsQuantity = 0;
    myTotalBillSum = RkMoney(0);
    myTotalCouponSum = RkMoney(0);
    myTotalProductsSum = RkMoney(0);
    myTotalTransfer = RkMoney(0);
    myPermittedPayMethods.clear();
}

void RkOrderCalculationResult::buildOrderDeclarationTransferElement(QDomElement& parent,
                                                                    const RkShippingGroupId& group) const
{
    bill(group).buildOrderDeclarationTransferElement(parent);
}

void RkOrderCalculationResult::buildOrderDeclarationExpressElement(QDomElement& parent,
                                                                   const RkShippingGroupId& group) const
{
    bill(group).buildOrderDeclarationExpressElement(parent);
}

void RkOrderCalculationResult::buildOrderDeclarationPaymentElement(QDomElement& parent,
                                                                   const RkShippingGroupId& group) const
{
    bill(group).buildOrderDeclarationPaymentElement(parent);
}

void RkOrderCalculationResult::buildOrderDeclarationShipmentElement(QDomElement& parent,
                                                                    const RkShippingGroupId& group) const
{
    bill(group).buildOrderDeclarationShipmentElement(parent);
}

void RkOrderCalculationResult::buildOrderDeclarationSalesTaxElement(QDomElement& parent,
                                                                    const RkShippingGroupId& group) const
{
    bill(group).buildOrderDeclarationSalesTaxElement(parent);
}

bool RkOrderCalculationResult::operator==(const RkOrderCalculationResult& other) const
{
    return myBills == other.myBills && myDeclarationOrder == other.myDeclarationOrder
           && myProductsQuantity == other.myProductsQuantity && myTotalBillSum == other.myTotalBillSum
           && myTotalCouponSum == other.myTotalCouponSum && myTotalProductsSum == other.myTotalProductsSum
           && myTotalTransfer == other.myTotalTransfer && myPermittedPayMethods == other.myPermittedPayMethods;
}
