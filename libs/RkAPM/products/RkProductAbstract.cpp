#include "RkProductAbstract.h"

#include "RkAPMArticleDefinition.h"
#include "RkAPMArticlePriceInfo.h"
#include "RkAPMDeliveryTimes.h"
#include "RkAPMGlobalStatus.h"
#include "RkAPMObjects.h"
#include "RkAPMPriceKey.h"
#include "RkAPMShippingGroupManager.h"
#include "RkDiscountLimitList.h"
#include "RkSingleton.h"

namespace {
const QList<RkOrderSource> minPriceSources()
{
    return {RkOrderSource::onlinePointOfSale(), RkOrderSource::onlineMailOrder(), RkOrderSource::cdPointOfSale()};
}

const QList<RkOrderSource> firstFitSources()
{
    return {RkOrderSource::cdPointOfSale(), RkOrderSource::onlinePointOfSale(), RkOrderSource::onlineMailOrder()};
}

RkAPMObjects* objects()
{
    return RkSingleton<RkAPMObjects>::instance();
}
} // namespace

RkProductAbstract::RkProductAbstract(const QDomElement& element)
{
    RkProductAbstract::update(element);
}

RkProductAbstract::~RkProductAbstract() = default;

RkProductAbstract* RkProductAbstract::nullProduct()
{
    // A function-local static is built once even when threads race for it.
    static RkProductAbstract* const theNullProduct = new RkProductAbstract(QDomElement());
    return theNullProduct;
}

void RkProductAbstract::update(const QDomElement& element)
{
    myArticleId = RkArticleId::fromIdAttribute(element);
    myShippingGroupId = RkShippingGroupId(element, QStringLiteral("group"));
    myDeprecated = element.isNull();
}

RkMoney RkProductAbstract::price() const
{
    return price(RkSingleton<RkAPMGlobalStatus>::instance()->priceKey(), 1, RkMoney(0));
}

RkMoney RkProductAbstract::price(const RkAPMPriceKey& key, int count, const RkMoney& amount) const
{
    return priceInfo().priceFor(key, count, amount, nullptr, nullptr);
}

RkMoney RkProductAbstract::priceFor(const RkAPMPriceKey& key, int count, const RkMoney& amount, RkAPMBill* bill,
                                    const RkAPMOrderStatistic* statistic) const
{
    return priceInfo().priceFor(key, count, amount, bill, statistic);
}

RkMoney RkProductAbstract::minPriceFor(const RkAPMPriceKey& key, bool respectDiscountLimits) const
{
    RkMoney result(RkMoney::NotFound);
    QList<RkDiscountLimit> limits = discountLimits(key).values();
    if (hasArticleClass(RkArticleClass(RkArticleClassEnum(ArticleClassFoto | ArticleClassPremiumFoto)))
        && respectDiscountLimits) {
        RkDiscountLimitList sortedLimits(limits);
        sortedLimits.sort();
        for (const RkDiscountLimit& limit : std::as_const(sortedLimits)) {
            const RkMoney atBound = priceAtBound(key, limit);
            if (atBound.isValid() && atBound < result)
                result = atBound;
        }
    } else if (!limits.isEmpty()) {
        const RkDiscountLimit smallest = *std::min_element(limits.cbegin(), limits.cend());
        result = priceAtBound(key, smallest);
    }
    return result.isValid() ? result : RkMoney(RkMoney::NotFound);
}

RkPriceBundle RkProductAbstract::minPricesFor(const RkAPMPriceKey& key, bool respectDiscountLimits) const
{
    RkPriceBundle result;
    QList<RkDiscountLimit> limits = discountLimits(key).values();
    if (hasArticleClass(RkArticleClass(RkArticleClassEnum(ArticleClassFoto | ArticleClassPremiumFoto)))
        && respectDiscountLimits) {
        RkDiscountLimitList sortedLimits(limits);
        sortedLimits.sort();
        for (const RkDiscountLimit& limit : std::as_const(sortedLimits)) {
            const RkPriceBundle atBound = pricesAtBound(key, limit);
            if (atBound.price().isValid() && atBound.price() < result.price())
                result = atBound;
        }
    } else if (!limits.isEmpty()) {
        const RkDiscountLimit smallest = *std::min_element(limits.cbegin(), limits.cend());
        result = pricesAtBound(key, smallest);
    }
    return result.price().isValid() ? result : RkPriceBundle();
}

RkPriceBundle RkProductAbstract::minPrices(bool respectDiscountLimits) const
{
    RkPriceBundle best;
    for (const RkOrderSource& source : minPriceSources()) {
        const RkPriceBundle bundle = minPricesFor(RkAPMPriceKey(source), respectDiscountLimits);
        if (bundle.price() < best.price())
            best = bundle;
    }
    return best;
}

RkMoney RkProductAbstract::minPrice(bool respectDiscountLimits) const
{
    return minPrices(respectDiscountLimits).price();
}

RkMoney RkProductAbstract::priceFirstFit() const
{
    bool first = true;
    RkMoney highest;
    for (const RkOrderSource& source : firstFitSources()) {
        const RkMoney candidate = price(RkAPMPriceKey(source), 1, RkMoney(1));
        if (first || candidate > highest)
            highest = candidate;
        first = false;
    }
    return highest;
}

int RkProductAbstract::bestPriceCountFor(const RkAPMPriceKey& key) const
{
    RkDiscountLimitList limits(discountLimits(key).values());
    limits.sort();
    RkMoney bestPrice(RkMoney::NotFound);
    int bestCount = RkMoney::NotFound;
    for (const RkDiscountLimit& limit : std::as_const(limits)) {
        const RkMoney atBound = priceAtBound(key, limit);
        if (!atBound.isValid())
            continue;
        if (atBound < bestPrice) {
            bestPrice = atBound;
            bestCount = limit.lowerLimit();
        } else if (atBound == bestPrice && (int(limit.discountModel().value()) & 1024) != 0 && limit.wasBulkModel()) {
            bestPrice = atBound;
            bestCount = limit.lowerLimit();
        }
    }
    return bestCount;
}

int RkProductAbstract::bestPriceCount() const
{
    int best = RkMoney::NotFound;
    for (const RkOrderSource& source : firstFitSources())
        best = qMin(best, bestPriceCountFor(RkAPMPriceKey(source)));
    return best;
}

QString RkProductAbstract::fullQualifiedName() const
{
    return name();
}

RkPriceClass RkProductAbstract::priceClass() const
{
    return RkPriceClass();
}

QString RkProductAbstract::name() const
{
    QString text = articleDefinition().name();
    if (myDeprecated)
        text += tr(" (nicht mehr lieferbar)");
    return text;
}

QString RkProductAbstract::editorName() const
{
    return articleDefinition().editorName();
}

RkAPMArticleDefinition RkProductAbstract::articleDefinition() const
{
    return objects()->articleDefinition(myArticleId);
}

RkArticleClass RkProductAbstract::articleClass() const
{
    return articleDefinition().articleClass();
}

RkCoverType RkProductAbstract::coverType() const
{
    return articleDefinition().coverType();
}

RkProductType RkProductAbstract::productType() const
{
    return RkProductType(articleDefinition().orderTxtType());
}

RkConfiguredArticleVariantList RkProductAbstract::variants() const
{
    return articleDefinition().variants();
}

QString RkProductAbstract::orderTxtHead() const
{
    return articleDefinition().orderTxtHead();
}

bool RkProductAbstract::hasOrderTxtHead(const QString& head) const
{
    return articleDefinition().hasOrderTxtHead(head);
}

QString RkProductAbstract::orderTxtBorder() const
{
    return articleDefinition().orderTxtValue(QStringLiteral("BORDER"));
}

bool RkProductAbstract::isPagePackage() const
{
    return hasOrderTxtHead(orderTxtHeadPagePackage());
}

int RkProductAbstract::countPrintPixels() const
{
    const QSize size = articleDefinition().printSizeInPixel();
    return size.width() * size.height();
}

RkArticleIdSet RkProductAbstract::linkedArticleIds() const
{
    return articleDefinition().linkedArticleIds();
}

RkAPMDeliveryTimes RkProductAbstract::deliveryTimes() const
{
    return objects()->deliveryTimes(myArticleId);
}

bool RkProductAbstract::shippingTimesEnabled() const
{
    return !deliveryTimes().isEmpty();
}

RkAPMDeliveryTime RkProductAbstract::shippingTime(const RkDeliveryType& deliveryType,
                                                  const RkExpressType& expressType) const
{
    return deliveryTimes().shippingTime(deliveryType, expressType);
}

bool RkProductAbstract::isExpressable() const
{
    return deliveryTimes().isExpressable();
}

bool RkProductAbstract::isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return deliveryTimes().isExpressable(deliveryType, expressType);
}

RkAPMArticlePriceInfo RkProductAbstract::priceInfo() const
{
    return objects()->priceInfo(myArticleId);
}

bool RkProductAbstract::isOrderableViaPOS() const
{
    return priceInfo().canOrderPOS();
}

RkTransferModel RkProductAbstract::transferModel() const
{
    return priceInfo().transferModel();
}

RkDiscountLimit RkProductAbstract::fotoBasePackageLimit(const RkOrderSource& source) const
{
    return priceInfo().fotoBasePackageLimit(source);
}

bool RkProductAbstract::isOfferPriceValid(const RkAPMPriceKey& key) const
{
    return priceInfo().isOfferPriceValid(key);
}

bool RkProductAbstract::isOrderableThisWay(const RkOrderSource& source) const
{
    return priceInfo().isOrderableThisWay(source);
}

bool RkProductAbstract::hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const
{
    return priceInfo().hasDiscountModel(source, model);
}

QSet<RkDiscountLimit> RkProductAbstract::discountLimits(const RkAPMPriceKey& key) const
{
    return priceInfo().discountLimits(key);
}

RkMoney RkProductAbstract::nonOfferPrice(const RkAPMPriceKey& key) const
{
    return priceInfo().nonOfferPrice(key);
}

RkMoney RkProductAbstract::baseTransferPrice(const RkAPMPriceKey& key) const
{
    return priceInfo().baseTransferPrice(key);
}

RkMoney RkProductAbstract::unitTransferPrice(const RkAPMPriceKey& key) const
{
    return priceInfo().unitTransferPrice(key);
}

RkMoney RkProductAbstract::unitTransferPriceFor(const RkAPMPriceKey& key, const RkAPMOrderStatistic* statistic) const
{
    return priceInfo().unitTransferPriceInTransferModel2(key, statistic);
}

RkMoney RkProductAbstract::transferPriceFor(const RkAPMPriceKey& key, int count, const RkMoney& itemCost,
                                            const RkAPMOrderStatistic* statistic) const
{
    return priceInfo().transferPriceFor(key, count, itemCost, statistic);
}

RkMoney RkProductAbstract::priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    return priceInfo().priceAtBound(key, limit);
}

RkPriceBundle RkProductAbstract::pricesAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    return priceInfo().pricesAtBound(key, limit);
}

bool RkProductAbstract::hasArticleClass(const RkArticleClass& articleClass) const
{
    return (qint64(articleClass.value()) & qint64(this->articleClass().value())) != 0;
}

bool RkProductAbstract::isAddOn() const
{
    return hasArticleClass(RkArticleClass(ArticleClassAddOn));
}

bool RkProductAbstract::isOrderable() const
{
    if (myDeprecated)
        return false;
    if (isAddOn())
        return true;
    return RkSingleton<RkAPMShippingGroupManager>::instance()->hasShippingGroup(myShippingGroupId);
}

bool RkProductAbstract::isCompatibleWithArticleId(const RkArticleId& articleId) const
{
    return linkedArticleIds().contains(articleId);
}

bool RkProductAbstract::matches(const RkArticleId& articleId, const RkPriceClass& priceClass) const
{
    return isCompatibleWithArticleId(articleId) && this->priceClass() == priceClass;
}

QString RkProductAbstract::orderTxtHeadVideoAddOn()
{
    return QStringLiteral("[VIDEO]");
}

QString RkProductAbstract::orderTxtHeadPagePackage()
{
    return QStringLiteral("[PAGES]");
}

QString RkProductAbstract::orderTxtHeadWallHolder()
{
    return QStringLiteral("[WALL_HOLDER]");
}

QString RkProductAbstract::orderTxtHeadFrame()
{
    return QStringLiteral("[FRAME]");
}

QString RkProductAbstract::orderTxtHeadPhotoProduct()
{
    return QStringLiteral("[PHOTOPRODUCT]");
}

QDebug operator<<(QDebug debug, const RkProductAbstract& product)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Name : " << product.name() << " Full Qualified Name :" << product.fullQualifiedName()
                    << " Article ID : " << product.articleId().id()
                    << " Shipping Group ID : " << product.shippingGroupId().id()
                    << " Product Group : " << product.articleClass().encode();
    return debug;
}
