#include "RkAPMBill.h"

#include <QDebug>
#include <algorithm>

#include "RkAPMDataBase.h"
#include "RkExpressKey.h"
#include "RkPaymentMethod.h"
#include "RkProductAbstract.h"
#include "RkShipmentMethod.h"

RkAPMBill::RkAPMBill(const RkShippingGroupId& group, const RkAPMStatus& status, const RkExpressType& expressType,
                     const RkAPMOrderStatistic& statistic)
    : myStatistic(statistic), myShippingGroup(group), myStatus(status), myExpressType(expressType)
{
    build();
}

RkAPMBill::RkAPMBill(const RkAPMBill& other)
    : myStatistic(other.myStatistic), myShippingGroup(other.myShippingGroup), myStatus(other.myStatus),
      myExpressType(other.myExpressType)
{
    for (RkAPMBillPositionAbstract* position : other.myPositions)
        myPositions.append(position->clone());
}

RkAPMBill::~RkAPMBill()
{
    qDeleteAll(myPositions);
}

RkArticleClass RkAPMBill::nonFeeClasses()
{
    RkArticleClass classes(RkArticleClassEnum(0x1FFFFFFFFFFFLL));
    classes.exclude(ArticleClassFee);
    return classes;
}

void RkAPMBill::build()
{
    const RkAPMPriceKey key = myStatus.priceKey();
    QList<RkProductAbstract*> mains;
    QList<RkProductAbstract*> addOns;
    const auto& items = myStatistic.items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (!it.key())
            continue;
        (it.key()->isAddOn() ? addOns : mains).append(it.key());
    }
    int expressableCount = 0;
    for (RkProductAbstract* product : mains) {
        const int count = myStatistic.countItems(product, 0);
        product->priceFor(key, count, RkMoney(0), this, &myStatistic);
        if (product->isExpressable())
            expressableCount += count;
    }
    for (RkProductAbstract* product : addOns)
        product->priceFor(key, myStatistic.countItems(product, 0), RkMoney(0), this, &myStatistic);

    if (RkProductAbstract* transfer = transferProduct()) {
        const RkArticleClass classes = nonFeeClasses();
        transfer->priceFor(key, totalItemCount(classes), totalItemCost(classes), this, &myStatistic);
    } else {
        qWarning() << "-- transfer article missing for shippinggroup" << myShippingGroup;
    }

    if (!totalPriceIsVoid())
        if (RkProductAbstract* payment = paymentProduct())
            payment->priceFor(key, 1, RkMoney(0), this, nullptr);

    if (RkProductAbstract* express = expressProduct()) {
        RkAPMPriceKey expressKey(key);
        expressKey.setDiscountModel(RkDiscountModel(DiscountModel_EXPRESS));
        express->priceFor(expressKey, expressableCount, RkMoney(0), this, nullptr);
    }
}

RkAPMBillPositionList RkAPMBill::sortedBillPositions(const RkArticleClass& classes) const
{
    RkAPMBillPositionList sorted = billPositions(classes);
    std::sort(sorted.begin(), sorted.end(), &RkAPMBillPositionAbstract::lessThan);
    return sorted;
}

RkMoney RkAPMBill::totalItemCost(const RkArticleClass& classes) const
{
    RkMoney total(0);
    for (RkAPMBillPositionAbstract* position : billPositions(classes))
        total += position->positionPrice();
    return total;
}

RkMoney RkAPMBill::totalFinalCost() const
{
    const RkMoney total = totalItemCost(RkArticleClass(RkArticleClassEnum(0x1FFFFFFFFFFFLL)));
    return total.amount() < 0 ? RkMoney(0) : total;
}

bool RkAPMBill::totalPriceIsVoid() const
{
    return totalFinalCost().amount() <= 0;
}

int RkAPMBill::totalItemCount(const RkArticleClass& classes) const
{
    RkArticleClass counted(classes);
    counted.exclude(ArticleClassAddOn);
    if (counted.isNull())
        return 0;
    qint64 count = 0;
    for (RkAPMBillPositionAbstract* position : billPositions(counted))
        count += qint64(position->unitCount()) * position->itemsPerUnit();
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

RkProductAbstract* RkAPMBill::transferProduct() const
{
    return RkAPMDataBase::instance()->transferProduct(myShippingGroup);
}

RkProductAbstract* RkAPMBill::expressProduct() const
{
    return RkAPMDataBase::instance()->expressFeeProduct(RkExpressKey(myShippingGroup, myExpressType));
}

RkProductAbstract* RkAPMBill::paymentProduct() const
{
    return myStatus.paymentMethod().paymentFeeProduct();
}

RkMoney RkAPMBill::feePrice(RkProductAbstract* product) const
{
    if (!product)
        return RkMoney(0);
    const RkAPMBillPosition* position = billPosition(product);
    return position ? position->positionPrice() : RkMoney(0);
}

RkMoney RkAPMBill::priceOfExpressFee() const
{
    return feePrice(expressProduct());
}

RkMoney RkAPMBill::priceOfPaymentFee() const
{
    return feePrice(paymentProduct());
}

RkMoney RkAPMBill::priceOfUnitTransfer() const
{
    RkProductAbstract* transfer = transferProduct();
    if (!transfer || !billPosition(transfer))
        return RkMoney(0);
    RkAPMPriceKey key = myStatus.priceKey();
    key.setDiscountLevel(0);
    return transfer->unitTransferPriceFor(key, &myStatistic);
}

RkMoney RkAPMBill::priceOfBaseTransfer() const
{
    RkProductAbstract* transfer = transferProduct();
    if (!transfer || !billPosition(transfer))
        return RkMoney(0);
    RkAPMPriceKey key = myStatus.priceKey();
    key.setDiscountLevel(0);
    const RkArticleClass classes = nonFeeClasses();
    return transfer->transferPriceFor(key, totalItemCount(classes), totalItemCost(classes), &myStatistic);
}

RkMoney RkAPMBill::transferFee() const
{
    RkMoney fee = priceOfUnitTransfer();
    fee += priceOfBaseTransfer();
    return fee;
}

RkMoney RkAPMBill::priceOfPaymentFee(const RkPaymentMethod& method, const RkAPMPriceKey& key)
{
    RkProductAbstract* product = method.paymentFeeProduct();
    if (!product)
        return RkMoney(0);
    const RkMoney price = product->priceFor(key, 1, RkMoney(1), nullptr, nullptr);
    return price.amount() < 0 ? RkMoney(0) : price;
}

RkMoney RkAPMBill::priceOfShipmentFee(const RkShipmentMethod& method, const RkAPMPriceKey& key)
{
    RkProductAbstract* product = RkAPMDataBase::instance()->shipmentMethodFeeProduct(method.id());
    if (!product)
        return RkMoney(0);
    const RkMoney price = product->priceFor(key, 1, RkMoney(1), nullptr, nullptr);
    return price.amount() < 0 ? RkMoney(0) : price;
}

void RkAPMBill::addBillPosition(RkAPMBillPositionAbstract* position)
{
    myPositions.append(position);
}

void RkAPMBill::addBillPositions(const RkAPMBillPositionList& positions)
{
    myPositions.append(positions);
}

void RkAPMBill::filterOutArticles(const QList<RkArticleId>& articles)
{
    qDeleteAll(myPositions.filterOutArticles(articles));
}

void RkAPMBill::dump() const
{
    for (RkAPMBillPositionAbstract* position : myPositions)
        position->dump();
}
