#include "RkOCRBill.h"

#include <QSet>

#include "RkAPMDataBase.h"
#include "RkAPMOrderStatistic.h"
#include "RkProductAbstract.h"
#include "RkProductList.h"
#include "RkSingleton.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkOCRBill::RkOCRBill() : d(new RkOCRBillImpl) {}

RkOCRBill::RkOCRBill(const QDomElement& order) : d(new RkOCRBillImpl)
{
    bool ok = false;
    const int group = RkXMLParser::fastDecodeInt(RkXMLParser::text(order, QStringLiteral("group_id")), &ok);
    d->myShippingGroupId = RkShippingGroupId(ok ? group : -1);
    d->myBillSum = RkMoney(RkXMLParser::intText(order, QStringLiteral("bill_sum"), 0));
    d->mySalesTax = RkMoney(RkXMLParser::intText(order, QStringLiteral("sales_tax"), -1));
    d->myProvincialSalesTax = RkMoney(RkXMLParser::intText(order, QStringLiteral("provincial_sales_tax"), -1));
    d->myTransfer = RkOCRBillTransfer(order.firstChildElement(QStringLiteral("transfer")));
    d->myExpressFee = RkOCRBillExpressFee(order.firstChildElement(QStringLiteral("express_fee")));
    d->myPaymentFee = RkOCRBillPaymentFee(order.firstChildElement(QStringLiteral("paymethod_fee")));
    d->myShipmentFee = RkOCRBillShipmentFee(order.firstChildElement(QStringLiteral("shipment_method_fee")));
    RkOCRBillPositionList positions;
    for (QDomElement child = order.firstChildElement(QStringLiteral("orderposition")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("orderposition")))
        positions.append(RkOCRBillPosition(child));
    d->myPositions = positions.sorted();
    d->myCoupons.clear();
    d->myCoupons.readCoupons(order);
    const QDomElement times = order.firstChildElement(QStringLiteral("shipping_times"));
    for (QDomElement time = times.firstChildElement(QStringLiteral("shipping_time")); !time.isNull();
         time = time.nextSiblingElement(QStringLiteral("shipping_time"))) {
        const RkExpressType type(time.attribute(QStringLiteral("express")));
        const RkAPMShippingDate date(time);
        if (int(type.value()) != 0 && date.isValid())
            d->myShippingDates.insert(type, date);
    }
}

RkOCRBill::~RkOCRBill() = default;
RkOCRBill::RkOCRBill(const RkOCRBill&) = default;
RkOCRBill::RkOCRBill(RkOCRBill&&) noexcept = default;
RkOCRBill& RkOCRBill::operator=(const RkOCRBill&) = default;
RkOCRBill& RkOCRBill::operator=(RkOCRBill&&) noexcept = default;

bool RkOCRBill::isValid() const
{
    return d->myShippingGroupId.id() != -1 && !d->myPositions.isEmpty();
}

RkShippingGroupIdList RkOCRBill::shippingGroupIds() const
{
    RkShippingGroupIdList result;
    if (d->myShippingGroupId.id() != 0) {
        result.append(d->myShippingGroupId);
        return result;
    }
    QSet<int> seen;
    for (const RkOCRBillPosition& position : d->myPositions) {
        const RkShippingGroupId group = position.shippingGroupId();
        if (!seen.contains(group.id())) {
            seen.insert(group.id());
            result.append(group);
        }
    }
    return result;
}

RkOCRBillPosition RkOCRBill::positionByArticleId(const RkArticleId& articleId) const
{
    for (const RkOCRBillPosition& position : d->myPositions)
        if (position.articleId() == articleId && position.freeQuantity() > 0)
            return position;
    return RkOCRBillPosition();
}

RkOCRBillPosition RkOCRBill::positionByStatistic(const RkAPMOrderStatistic& statistic) const
{
    const QList<RkProductAbstract*> products = statistic.products();
    for (const RkOCRBillPosition& position : d->myPositions) {
        for (RkProductAbstract* product : products) {
            if (!product || product->articleId() != position.articleId())
                continue;
            if (position.freeQuantity() < statistic.countItems(product, 0))
                continue;
            if (checkOrderedAddOns(position, statistic, product))
                return position;
        }
    }
    return RkOCRBillPosition();
}

bool RkOCRBill::checkOrderedAddOns(const RkOCRBillPosition& position, const RkAPMOrderStatistic& statistic,
                                   RkProductAbstract* mainProduct)
{
    QHash<RkProductAbstract*, int> counts = statistic.items();
    counts.remove(mainProduct);
    const RkOCRBillPositionPartList parts = position.orderParts();
    for (const RkOCRBillPositionPart& part : parts) {
        RkProductAbstract* product = part.findProduct();
        const qint64 left = qint64(counts.value(product, -1)) - qint64(part.quantity()) * position.quantity();
        // A count far out of range can never come back to 0.
        counts.insert(product, int(qBound<qint64>(qint64(INT_MIN), left, qint64(INT_MAX))));
    }
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() != 0)
            return false;
    return true;
}

RkMoney RkOCRBill::subTotalValue() const
{
    RkMoney sum = d->myBillSum;
    if (salesTaxIsValid())
        sum -= d->mySalesTax;
    if (provincialSalesTaxIsValid())
        sum -= d->myProvincialSalesTax;
    return sum;
}

RkExpressType RkOCRBill::expressType() const
{
    return RkSingleton<RkAPMDataBase>::instance()->expressType(d->myExpressFee.articleId());
}

RkAPMShippingDate RkOCRBill::shippingDate(const RkExpressType& type) const
{
    return d->myShippingDates.value(type, RkAPMShippingDate());
}

RkExpressTypeList RkOCRBill::possibleExpressTypes() const
{
    QList<RkExpressType> types;
    for (auto it = d->myShippingDates.constBegin(); it != d->myShippingDates.constEnd(); ++it)
        types.append(it.key());
    return RkExpressTypeList(types);
}

void RkOCRBill::markCouponAsDefective(const QString& code)
{
    d->myCoupons.markCouponAsDefective(code);
}

void RkOCRBill::initForDravo() const
{
    for (const RkOCRBillPosition& position : d->myPositions)
        position.initForDravo();
}

void RkOCRBill::buildOrderDeclarationTransferElement(QDomElement& parent) const
{
    d->myTransfer.buildOrderDeclarationElement(parent);
}

void RkOCRBill::buildOrderDeclarationExpressElement(QDomElement& parent) const
{
    d->myExpressFee.buildOrderDeclarationElement(parent);
}

void RkOCRBill::buildOrderDeclarationPaymentElement(QDomElement& parent) const
{
    d->myPaymentFee.buildOrderDeclarationElement(parent);
}

void RkOCRBill::buildOrderDeclarationShipmentElement(QDomElement& parent) const
{
    d->myShipmentFee.buildOrderDeclarationElement(parent);
}

void RkOCRBill::buildOrderDeclarationSalesTaxElement(QDomElement& parent) const
{
    if (salesTaxIsValid()) {
        QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("sales_tax"));
        element.setAttribute(QStringLiteral("price"), QString::number(d->mySalesTax.amount()));
    }
    if (provincialSalesTaxIsValid()) {
        QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("provincial_sales_tax"));
        element.setAttribute(QStringLiteral("price"), QString::number(d->myProvincialSalesTax.amount()));
    }
}

bool RkOCRBill::checkIntegrityPostOrder() const
{
    bool sound = true;
    for (const RkOCRBillPosition& position : d->myPositions)
        sound = position.checkIntegrityPostOrder() && sound;
    return sound;
}

bool RkOCRBill::operator==(const RkOCRBill& other) const
{
    if (d == other.d)
        return true;
    const RkOCRBillImpl& a = *d;
    const RkOCRBillImpl& b = *other.d;
    return a.myShippingGroupId == b.myShippingGroupId && a.mySalesTax == b.mySalesTax
           && a.myProvincialSalesTax == b.myProvincialSalesTax && a.myBillSum == b.myBillSum
           && a.myTransfer == b.myTransfer && a.myExpressFee == b.myExpressFee && a.myPaymentFee == b.myPaymentFee
           && a.myShipmentFee == b.myShipmentFee && a.myPositions == b.myPositions && a.myCoupons == b.myCoupons;
}
