#include "RkAPMArticlePriceInfo.h"

#include <QStringList>
#include <limits>

#include "RkAPMBill.h"
#include "RkAPMBillPosition.h"
#include "RkAPMBillPositionInvalid.h"
#include "RkAPMBillPositionList.h"
#include "RkAPMDataBase.h"
#include "RkAPMOrderStatistic.h"
#include "RkProductAbstract.h"

namespace {
// count x price in 64 bits; no price when the price is none or the product
// leaves the 32-bit range.
RkMoney times(qint64 count, const RkMoney& price)
{
    if (!price.isValid())
        return RkMoney(RkMoney::NoPrice);
    const qint64 total = count * price.amount();
    if (total < std::numeric_limits<int>::min() || total >= RkMoney::NotFound)
        return RkMoney(RkMoney::NoPrice);
    return RkMoney(int(total));
}

RkMoney wide(qint64 total)
{
    if (total < std::numeric_limits<int>::min() || total >= RkMoney::NotFound)
        return RkMoney(RkMoney::NoPrice);
    return RkMoney(int(total));
}

RkAPMPriceKey withModelAndLevel(const RkAPMPriceKey& key, int model, int level)
{
    RkAPMPriceKey copy(key);
    copy.setDiscountModel(RkDiscountModel(RkDiscountModelEnum(model)));
    copy.setDiscountLevel(level);
    return copy;
}
} // namespace

RkAPMArticlePriceInfo::RkAPMArticlePriceInfo(const RkArticleId& id, const QDomElement& element) : myArticleId(id)
{
    update(element);
}

bool RkAPMArticlePriceInfo::operator==(const RkAPMArticlePriceInfo& other) const
{
    return myValues == other.myValues && myModels == other.myModels
        && myTransferModel.value() == other.myTransferModel.value();
}

bool RkAPMArticlePriceInfo::isValid() const
{
    return *this != RkAPMArticlePriceInfo();
}

void RkAPMArticlePriceInfo::clear()
{
    myValues.clear();
    myModels.clear();
    myTransferModel = RkTransferModel(TransferModel_UNKNOWN);
}

void RkAPMArticlePriceInfo::update(const QDomElement& element)
{
    clear();
    RkAPMPriceValues united;
    united.unite(parsePricesGroup(element.firstChildElement(QStringLiteral("base_prices"))));
    united.unite(parsePricesGroup(element.firstChildElement(QStringLiteral("discount_prices"))));
    myValues = united.fixedDiscountModelW().fixedUpperLimits();
    myModels = myValues.discountModels();
    myTransferModel = parseTransferModel(element);
}

RkAPMPriceValues RkAPMArticlePriceInfo::parsePrice(const QDomElement& price)
{
    RkAPMPriceValues result;
    const RkAPMPriceValue value(price);
    if (!value.discountModel().isValid())
        return result;
    const RkOrderSource source(RkInputSource(price.attribute(QStringLiteral("input_source"))),
                               RkDeliveryType(price.attribute(QStringLiteral("delivery_type"))));
    result.insert(RkAPMPriceKey(source, value.discountLevel(), value.discountModel()), value);
    return result;
}

RkAPMPriceValues RkAPMArticlePriceInfo::parsePricesGroup(const QDomElement& group)
{
    RkAPMPriceValues result;
    for (QDomElement price = group.firstChildElement(QStringLiteral("price")); !price.isNull();
         price = price.nextSiblingElement(QStringLiteral("price")))
        result.unite(parsePrice(price));
    return result;
}

RkTransferModel RkAPMArticlePriceInfo::parseTransferModel(const QDomElement& element)
{
    if (element.nodeName() != QLatin1String("transfer"))
        return RkTransferModel(TransferModel_UNKNOWN);
    const RkTransferModel model(element.attribute(QStringLiteral("model_id")));
    return model.value() == TransferModel_UNKNOWN ? RkTransferModel(TransferModel_1) : model;
}

bool RkAPMArticlePriceInfo::hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const
{
    return myValues.containsDiscountModel(source, model);
}

RkDiscountLimit RkAPMArticlePriceInfo::fotoBasePackageLimit(const RkOrderSource& source) const
{
    return myValues.fotoBasePackageLimit(source);
}

RkMoney RkAPMArticlePriceInfo::nonOfferPrice(const RkAPMPriceKey& key) const
{
    return priceValue(key).nonOfferPrice();
}

bool RkAPMArticlePriceInfo::isOfferPriceValid(const RkAPMPriceKey& key) const
{
    return priceValue(key).isOfferPriceValid();
}

RkMoney RkAPMArticlePriceInfo::baseTransferPrice(const RkAPMPriceKey& key) const
{
    return priceValue(withModelAndLevel(key, DiscountModel_BULK, 0)).baseTransferPrice();
}

RkMoney RkAPMArticlePriceInfo::unitTransferPrice(const RkAPMPriceKey& key) const
{
    return priceValue(withModelAndLevel(key, DiscountModel_BULK, 0)).unitTransferPrice();
}

int RkAPMArticlePriceInfo::bestDiscountLevel(const RkAPMPriceKey& key, int count) const
{
    RkAPMPriceKey probe(key);
    for (int level = myValues.maxDiscountLevel(); level >= 1; --level) {
        probe.setDiscountLevel(level);
        const RkAPMPriceValue value = myValues.value(probe);
        if (value.isValid() && value.lowerLimit() <= count)
            return level;
    }
    return 0;
}

RkAPMPriceKey RkAPMArticlePriceInfo::reachedKey(const RkAPMPriceKey& key, int count) const
{
    RkAPMPriceKey reached(key);
    reached.setDiscountLevel(bestDiscountLevel(key, count));
    return reached;
}

RkPriceBundle RkAPMArticlePriceInfo::pricesAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    RkAPMPriceKey probe(key);
    probe.setDiscountModel(limit.discountModel());
    for (int level = 0; level <= myValues.maxDiscountLevel(); ++level) {
        probe.setDiscountLevel(level);
        const RkAPMPriceValue value = myValues.value(probe);
        if (value.isValid()
            && (value.lowerLimit() == limit.lowerLimit() || value.discountLevel() == limit.discountLevel()))
            return RkPriceBundle(myArticleId, value.price(), value.nonOfferPrice(), value.lowerLimit());
    }
    return RkPriceBundle();
}

RkMoney RkAPMArticlePriceInfo::priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    return pricesAtBound(key, limit).price();
}

RkDiscountLimitSet RkAPMArticlePriceInfo::discountLimits(const RkAPMPriceKey& key) const
{
    RkDiscountLimitSet limits;
    if (key.discountLevel() == 0 && key.discountModel() != DiscountModel_BULK)
        return limits;
    for (auto it = myValues.table().constBegin(); it != myValues.table().constEnd(); ++it)
        if (key.supercedes(it.key()) && it.value().price().isValid())
            limits.insert(it.value().discountLimit());
    limits.removeZeroLimits();
    return limits;
}

RkAPMBillPositionAbstract* RkAPMArticlePriceInfo::createBillPosition(int unitCount, int itemsPerUnit,
                                                                     const RkDiscountLimit& limit,
                                                                     const RkMoney& unitPrice,
                                                                     const RkMoney& nonOfferPrice) const
{
    return new RkAPMBillPosition(product(), unitCount, itemsPerUnit, limit, unitPrice, nonOfferPrice);
}

RkAPMBillPositionAbstract* RkAPMArticlePriceInfo::createBillPosition(int unitCount, int itemsPerUnit,
                                                                     const RkAPMPriceValue& value) const
{
    if (!value.isValid())
        return new RkAPMBillPositionInvalid(product());
    return createBillPosition(unitCount, itemsPerUnit, value.discountLimit(), value.price(), value.nonOfferPrice());
}

RkMoney RkAPMArticlePriceInfo::priceBulk(const RkAPMPriceKey& key, int count, RkAPMBillPositionList* list) const
{
    const RkAPMPriceValue value = myValues.value(reachedKey(key, count));
    if (list)
        list->append(createBillPosition(count, 1, value));
    return times(count, value.price());
}

RkMoney RkAPMArticlePriceInfo::flatPrice(const RkAPMPriceKey& key, int model, int count,
                                         RkAPMBillPositionList* list) const
{
    if (count == 0)
        return RkMoney(0);
    const RkAPMPriceValue value = myValues.value(reachedKey(withModelAndLevel(key, model, 0), count));
    if (list)
        list->append(createBillPosition(1, 1, value));
    return value.isValid() ? value.price() : RkMoney(RkMoney::NoPrice);
}

RkMoney RkAPMArticlePriceInfo::priceBulkTransfer(const RkAPMPriceKey& key, int count,
                                                 RkAPMBillPositionList* list) const
{
    return flatPrice(key, DiscountModel_TRANSFER_F, count, list);
}

RkMoney RkAPMArticlePriceInfo::priceExpressFee(const RkAPMPriceKey& key, int count,
                                               RkAPMBillPositionList* list) const
{
    return flatPrice(key, DiscountModel_EXPRESS, count, list);
}

RkMoney RkAPMArticlePriceInfo::priceBillingSumTransfer(const RkAPMPriceKey& key, const RkMoney& billingSum,
                                                       RkAPMBillPositionList* list) const
{
    if (billingSum.isNull())
        return RkMoney(0);
    const RkAPMPriceKey base = withModelAndLevel(key, DiscountModel_TRANSFER_Z, 0);
    const int level = bestDiscountLevel(base, billingSum.amount());
    if (level <= 0)
        return priceBulkTransfer(key, -1, list);
    RkAPMPriceKey reached(base);
    reached.setDiscountLevel(level);
    const RkAPMPriceValue value = myValues.value(reached);
    if (list)
        list->append(createBillPosition(1, 1, value));
    return value.isValid() ? value.price() : RkMoney(RkMoney::NoPrice);
}

RkMoney RkAPMArticlePriceInfo::priceInheritedDiscount(const RkAPMPriceKey& key, int count,
                                                      RkAPMBillPositionList* list) const
{
    RkAPMPriceKey probe(key);
    RkAPMPriceValue value = *RkAPMPriceValue::invalidPrice();
    for (int level = key.discountLevel(); level >= 0; --level) {
        probe.setDiscountLevel(level);
        value = myValues.value(probe);
        if (value.isValid())
            break;
    }
    if (list)
        list->append(createBillPosition(count, 1, value));
    return times(count, value.price());
}

RkMoney RkAPMArticlePriceInfo::priceFotoPackage(const RkAPMPriceKey& key, int count,
                                                RkAPMBillPositionList* list) const
{
    const RkAPMPriceKey reached = reachedKey(key, count);
    const RkAPMPriceValue value = myValues.value(reached);
    if (!value.isValid())
        return RkMoney(RkMoney::NoPrice);
    RkMoney total;
    RkMoney nonOfferTotal;
    if (value.discountLimit().wasBulkModel()) {
        total = times(count, value.price());
        nonOfferTotal = value.nonOfferPrice().isValid() ? times(count, value.nonOfferPrice())
                                                        : RkMoney(RkMoney::NoPrice);
    } else if (value.discountLevel() == 1) {
        total = value.price();
        nonOfferTotal = value.nonOfferPrice();
    } else {
        RkAPMPriceKey baseKey(reached);
        baseKey.setDiscountLevel(1);
        const RkAPMPriceValue base = myValues.value(baseKey);
        const qint64 extra = qint64(count) - base.upperLimit();
        total = base.price().isValid() ? wide(base.price().amount() + extra * value.price().amount())
                                       : RkMoney(RkMoney::NoPrice);
        if (!base.nonOfferPrice().isValid() && !value.nonOfferPrice().isValid()) {
            nonOfferTotal = RkMoney(RkMoney::NoPrice);
        } else {
            const RkMoney unit = value.nonOfferPrice().isValid() ? value.nonOfferPrice() : value.price();
            const RkMoney package = base.nonOfferPrice().isValid() ? base.nonOfferPrice() : base.price();
            nonOfferTotal = wide(extra * unit.amount() + package.amount());
        }
    }
    if (list) {
        if (total.isValid())
            list->append(createBillPosition(1, count, value.discountLimit(), total, nonOfferTotal));
        else
            list->append(new RkAPMBillPositionInvalid(product()));
    }
    return total;
}

RkMoney RkAPMArticlePriceInfo::priceInModel(const RkAPMPriceKey& key, int count, const RkMoney& billingSum,
                                            RkAPMBill* bill) const
{
    RkAPMBillPositionList positions;
    RkAPMBillPositionList* list = bill ? &positions : nullptr;
    RkMoney result(RkMoney::NoPrice);
    switch (int(key.discountModel().value())) {
    case DiscountModel_BULK:
        result = priceBulk(key, count, list);
        break;
    case DiscountModel_TRANSFER_F:
        result = priceBulkTransfer(key, count, list);
        break;
    case DiscountModel_TRANSFER_Z:
        result = priceBillingSumTransfer(key, billingSum, list);
        break;
    case DiscountModel_EXPRESS:
        result = priceExpressFee(key, count, list);
        break;
    case DiscountModel_INHERITED:
        result = priceInheritedDiscount(key, count, list);
        break;
    case DiscountModel_FOTO_BASE_PACKAGE:
        result = priceFotoPackage(key, count, list);
        break;
    default:
        if (list)
            list->append(new RkAPMBillPositionInvalid(product()));
        break;
    }
    if (bill)
        bill->addBillPositions(positions);
    return result;
}

RkDiscountModel RkAPMArticlePriceInfo::bestDiscountModel(const RkAPMPriceKey& key, int count,
                                                         const RkMoney& billingSum, int inheritedLevel) const
{
    int bestModel = DiscountModel_NONE;
    int bestPrice = RkMoney::NotFound;
    for (int model : myModels) {
        const int level = model == DiscountModel_INHERITED ? inheritedLevel : 0;
        const RkAPMPriceKey probe = withModelAndLevel(key, model, level);
        const RkMoney price = priceInModel(probe, count, billingSum, nullptr);
        if (price.amount() == RkMoney::NoPrice)
            continue;
        if (model == DiscountModel_TRANSFER_Z || model == DiscountModel_INHERITED)
            return RkDiscountModel(RkDiscountModelEnum(model));
        if (price.amount() < bestPrice) {
            bestPrice = price.amount();
            bestModel = model;
        }
    }
    return RkDiscountModel(RkDiscountModelEnum(bestModel));
}

int RkAPMArticlePriceInfo::inheritedLevel(RkAPMBill* bill) const
{
    if (!bill)
        return 0;
    RkProductAbstract* own = product();
    if (!own || !own->hasArticleClass(RkArticleClass(ArticleClassAddOn)))
        return 0;
    int level = 0;
    for (const RkArticleId& linked : own->linkedArticleIds()) {
        RkProductAbstract* linkedProduct = RkAPMDataBase::instance()->productAbstract(linked);
        if (const RkAPMBillPosition* position = bill->billPosition(linkedProduct))
            level = std::max(level, position->discountLevel());
    }
    return level;
}

RkMoney RkAPMArticlePriceInfo::priceFor(const RkAPMPriceKey& key, int count, const RkMoney& billingSum,
                                        RkAPMBill* bill, const RkAPMOrderStatistic* statistic) const
{
    if (myTransferModel.value() == TransferModel_2)
        return priceInTransferModel2(key, statistic, bill);
    if (key.discountModel() == DiscountModel_EXPRESS)
        return priceInModel(key, count, billingSum, bill);
    const int inherited = inheritedLevel(bill);
    RkAPMPriceKey chosen(key);
    const RkDiscountModel model = bestDiscountModel(chosen, count, billingSum, inherited);
    chosen.setDiscountModel(model);
    if (model == DiscountModel_INHERITED)
        chosen.setDiscountLevel(inherited);
    return priceInModel(chosen, count, billingSum, bill);
}

RkMoney RkAPMArticlePriceInfo::transferPriceFor(const RkAPMPriceKey& key, int count, const RkMoney& billingSum,
                                                const RkAPMOrderStatistic* statistic) const
{
    if (myTransferModel.value() == TransferModel_2)
        return baseTransferPriceInTransferModel2(key, statistic);
    RkAPMPriceKey chosen(key);
    chosen.setDiscountModel(bestDiscountModel(key, count, billingSum, 0));
    return priceInModel(chosen, count, billingSum, nullptr);
}

RkMoney RkAPMArticlePriceInfo::baseTransferPriceInTransferModel2(const RkAPMPriceKey& key,
                                                                 const RkAPMOrderStatistic* statistic) const
{
    if (!statistic)
        return RkMoney(0);
    const RkAPMPriceKey model2 = withModelAndLevel(key, DiscountModel_BULK, 0);
    int highest = 0;
    const auto& items = statistic->items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (!it.key() || it.value() == 0)
            continue;
        highest = std::max(highest, it.key()->baseTransferPrice(model2).amount());
    }
    return RkMoney(highest);
}

RkMoney RkAPMArticlePriceInfo::unitTransferPriceInTransferModel2(const RkAPMPriceKey& key,
                                                                 const RkAPMOrderStatistic* statistic) const
{
    if (!statistic || statistic->isEmpty())
        return RkMoney(0);
    const RkAPMPriceKey model2 = withModelAndLevel(key, DiscountModel_BULK, 0);
    qint64 sum = 0;
    RkProductAbstract* highestProduct = nullptr;
    bool first = true;
    int highestBase = 0;
    const auto& items = statistic->items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (!it.key())
            continue;
        sum += qint64(it.value()) * it.key()->unitTransferPrice(model2).amount();
        const int base = it.key()->baseTransferPrice(model2).amount();
        if (first || base > highestBase) {
            highestBase = base;
            highestProduct = it.key();
            first = false;
        }
    }
    if (highestProduct)
        sum -= highestProduct->unitTransferPrice(model2).amount();
    return wide(sum);
}

RkMoney RkAPMArticlePriceInfo::priceInTransferModel2(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic,
                                                     RkAPMBill* bill) const
{
    const RkMoney unit = unitTransferPriceInTransferModel2(key, statistic);
    const RkMoney base = baseTransferPriceInTransferModel2(key, statistic);
    const RkMoney total = unit.isValid() ? wide(qint64(unit.amount()) + base.amount()) : unit;
    if (bill) {
        const RkDiscountLimit limit(RkDiscountModel(DiscountModel_TRANSFER_SINGLE), 0, 0, -1);
        bill->addBillPosition(total.isValid() ? createBillPosition(1, 1, limit, total, RkMoney(RkMoney::NoPrice))
                                              : new RkAPMBillPositionInvalid(product()));
    }
    return total;
}

bool RkAPMArticlePriceInfo::isOrderableThisWay(const RkOrderSource& source) const
{
    return priceFor(RkAPMPriceKey(source), 1, RkMoney(0), nullptr, nullptr).isValid();
}

bool RkAPMArticlePriceInfo::canOrderPOS() const
{
    return isOrderableThisWay(RkOrderSource::cdPointOfSale()) || isOrderableThisWay(RkOrderSource::onlinePointOfSale());
}

RkProductAbstract* RkAPMArticlePriceInfo::product() const
{
    return RkAPMDataBase::instance()->productAbstract(myArticleId);
}

QString RkAPMArticlePriceInfo::dump() const
{
    QStringList models;
    for (int model : myModels)
        models.append(RkDiscountModel(RkDiscountModelEnum(model)).encode());
    QStringList prices;
    for (auto it = myValues.table().constBegin(); it != myValues.table().constEnd(); ++it)
        prices.append(QStringLiteral("key:   %1\nprice: %2").arg(it.key().dump(), it.value().dump()));
    return QStringList{QStringLiteral("\nRkAPMArticlePriceInfo:"),
                       QStringLiteral("    transfer model: %1").arg(myTransferModel.encode()),
                       QStringLiteral("    max discount level: %1").arg(myValues.maxDiscountLevel()),
                       QStringLiteral("    discount models: %1").arg(models.join(QStringLiteral(", "))),
                       QStringLiteral("    prices:"), prices.join(QStringLiteral("\n===\n"))}
        .join(QLatin1Char('\n'));
}

QDebug operator<<(QDebug debug, const RkAPMArticlePriceInfo& info)
{
    debug << info.dump();
    return debug;
}
