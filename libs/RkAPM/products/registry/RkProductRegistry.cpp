#include "RkProductRegistry.h"

#include <QDebug>
#include <cstdlib>

#include "RkAPMArticleDefinition.h"
#include "RkAPMDeliveryTime.h"
#include "RkAPMPriceKey.h"
#include "RkProductAbstract.h"
#include "RkProductCheckerRegistry.h"
#include "RkSingleton.h"

namespace {
constexpr qint64 theAddOnFlags = ArticleClassAddOn;

bool hasAddOnFlag(const RkArticleClass& articleClass)
{
    return (qint64(articleClass.value()) & theAddOnFlags) != 0;
}
} // namespace

RkProductRegistry::RkProductRegistry()
{
    myTypeIndex.reserve(100000);
    myGroupIndex.reserve(100000);
    myIdIndex.reserve(100000);
    myAddOnTypeCache.reserve(100000);
    myMissCache.reserve(100000);
    myLinkIndex.reserve(20000);
    myAddOnIndex.reserve(20000);
}

RkProductRegistry::~RkProductRegistry()
{
    qDeleteAll(myRegistered);
}

QStringList RkProductRegistry::xmlKeyWords() const
{
    return {QStringLiteral("article"), QStringLiteral("add_on")};
}

RkProductAbstract* RkProductRegistry::productWithArticleID(const RkArticleId& articleId) const
{
    return myIdIndex.value(articleId, nullptr);
}

void RkProductRegistry::registerProduct(const QDomElement& element, RkProductAbstract* product)
{
    Q_UNUSED(element);
    if (!product) {
        qWarning() << "product is nullptr";
        return;
    }
    // One look at the definition serves the checks and the indices.
    const RkAPMArticleDefinition definition = product->articleDefinition();
    const RkArticleClass articleClass = definition.articleClass();
    const RkArticleIdSet links = definition.linkedArticleIds();
    if (qint64(articleClass.value()) == 0 || !product->articleId().isValid()
        || (links.isEmpty() && hasAddOnFlag(articleClass))) {
        delete product;
        return;
    }
    myRegistered.append(product);
    if (!hasAddOnFlag(articleClass))
        myProducts.append(product);
    index(product, definition);
}

void RkProductRegistry::index(RkProductAbstract* product, const RkAPMArticleDefinition& definition)
{
    myIdIndex.insert(product->articleId(), product);
    if (!hasAddOnFlag(definition.articleClass())) {
        const RkProductType type(definition.orderTxtType());
        if (type.isValid())
            myTypeIndex.insert(type, product);
        const RkShippingGroupId group = product->shippingGroupId();
        if (group.isValid())
            myGroupIndex.insert(group, product);
    }
    const RkArticleIdSet links = definition.linkedArticleIds();
    if (links.isEmpty())
        return;
    myAddOnIndex.insert(product->articleId(), product);
    for (const RkArticleId& link : links)
        myLinkIndex.insert(link, product);
}

void RkProductRegistry::clearIndices()
{
    myTypeIndex.clear();
    myGroupIndex.clear();
    myLinkIndex.clear();
    myAddOnIndex.clear();
    myIdIndex.clear();
    myAddOnTypeCache.clear();
    myMissCache.clear();
}

void RkProductRegistry::productsRead()
{
    clearIndices();
    for (RkProductAbstract* product : std::as_const(myRegistered))
        index(product, product->articleDefinition());
}

void RkProductRegistry::setProductsDeprecated()
{
    for (RkProductAbstract* product : std::as_const(myProducts))
        product->setDeprecated(true);
}

RkProductList RkProductRegistry::productList(const RkArticleClass& articleClass) const
{
    return myProducts.filter(articleClass);
}

RkProductList RkProductRegistry::productsForArticleClass(const RkArticleClass& articleClass) const
{
    RkProductList list = productList(articleClass);
    list.sort();
    return list;
}

RkProductList RkProductRegistry::productList(const RkShippingGroupId& group) const
{
    return RkProductList(myGroupIndex.values(group));
}

RkProductList RkProductRegistry::productsForShippingGroup(const RkShippingGroupId& group,
                                                          bool withoutDeprecated) const
{
    const RkProductList list = productList(group);
    return withoutDeprecated ? list.withoutDeprecatedProducts() : list;
}

RkProductAbstract* RkProductRegistry::findProductAbstract(const RkProductType& type) const
{
    if (RkProductAbstract* product = myTypeIndex.value(type, nullptr))
        return product;
    if (myMissCache.contains(type))
        return nullptr;
    if (RkProductAbstract* product = myAddOnTypeCache.value(type, nullptr))
        return product;
    if (RkProductAbstract* product = findAddOnByProductType(type)) {
        myAddOnTypeCache.insert(type, product);
        return product;
    }
    myMissCache.insert(type);
    return nullptr;
}

RkProductAbstract* RkProductRegistry::findAddOnByProductType(const RkProductType& type) const
{
    for (RkProductAbstract* product : myAddOnIndex)
        if (product->productType() == type)
            return product;
    return nullptr;
}

RkProductList RkProductRegistry::allAddOns() const
{
    return RkProductList(myAddOnIndex.values());
}

bool RkProductRegistry::existsAnyAddOn(const RkArticleClass& articleClass) const
{
    for (RkProductAbstract* product : myAddOnIndex)
        if (product->hasArticleClass(articleClass))
            return true;
    return false;
}

QList<RkProductAbstract*> RkProductRegistry::findAddOns(const RkArticleId& articleId) const
{
    return myLinkIndex.values(articleId);
}

QList<RkProductAbstract*> RkProductRegistry::findDependentProducts(const RkArticleId& articleId,
                                                                   const RkArticleClass& articleClass) const
{
    QList<RkProductAbstract*> result;
    if (!articleId.isValid())
        return result;
    const QList<RkProductAbstract*> candidates = myLinkIndex.values(articleId);
    for (RkProductAbstract* product : candidates) {
        if (!product->hasArticleClass(articleClass) || product->isDeprecated())
            continue;
        if (product->hasArticleClass(RkArticleClass(ArticleClassSlipcase))
            && !RkSingleton<RkProductCheckerRegistry>::instance()->isValid(product->productType(), 4))
            continue;
        result.append(product);
    }
    return result;
}

RkProductAbstract* RkProductRegistry::findDependentProduct(const RkArticleId& articleId,
                                                           const RkPriceClass& priceClass) const
{
    if (!priceClass.isValid())
        return nullptr;
    const QList<RkProductAbstract*> candidates = myLinkIndex.values(articleId);
    for (RkProductAbstract* product : candidates) {
        if (product->priceClass() == priceClass)
            return product;
        if (product->productType().orderTxtName() == priceClass.toString())
            return product;
    }
    return nullptr;
}

bool RkProductRegistry::existsDependentProduct(const RkArticleId& articleId, const RkArticleClass& articleClass) const
{
    if (!articleId.isValid())
        return false;
    const QList<RkProductAbstract*> candidates = myLinkIndex.values(articleId);
    for (RkProductAbstract* product : candidates)
        if (product->hasArticleClass(articleClass))
            return true;
    return false;
}

QSet<RkProductAbstract*> RkProductRegistry::findProducts(const RkEmptyMeansAllSet<RkArticleClass>& classes,
                                                         const RkEmptyMeansAllSet<RkCoverType>& covers) const
{
    QSet<RkProductAbstract*> result;
    for (RkProductAbstract* product : myProducts) {
        if (!classes.isEmpty() && !classes.contains(product->articleClass()))
            continue;
        if (!covers.isEmpty() && !covers.contains(product->coverType()))
            continue;
        result.insert(product);
    }
    return result;
}

RkProductAbstract* RkProductRegistry::findProductWithOrderTXTHead(const QString& head,
                                                                  const RkArticleClass& articleClass,
                                                                  bool matchBorder, const QString& border) const
{
    if (head.isEmpty())
        return nullptr;
    const RkProductList candidates = productList(articleClass);
    for (RkProductAbstract* product : candidates) {
        if (!product->hasOrderTxtHead(head))
            continue;
        if (matchBorder && product->orderTxtBorder() != border)
            continue;
        return product;
    }
    return nullptr;
}

RkProductAbstract* RkProductRegistry::mostEquivalentProduct(RkProductAbstract* product,
                                                            const RkArticleClass& articleClass) const
{
    if (!product)
        return nullptr;
    const QString head = product->orderTxtHead();
    if (RkProductAbstract* found = findProductWithOrderTXTHead(head, articleClass, true, product->orderTxtBorder()))
        return found;
    if (RkProductAbstract* found = findProductWithOrderTXTHead(head, articleClass, false, QString()))
        return found;
    RkProductList candidates = productList(articleClass);
    candidates.sort();
    const qint64 pixels = product->countPrintPixels();
    qint64 bestDistance = 2147483647;
    RkProductAbstract* best = nullptr;
    for (RkProductAbstract* candidate : std::as_const(candidates)) {
        const qint64 distance = std::llabs(qint64(candidate->countPrintPixels()) - pixels);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

RkDiscountLimitSet RkProductRegistry::discountLimits(const RkDiscountLimitListKey& key) const
{
    return productsForShippingGroup(key.shippingGroupId(), false).filterValid().discountLimits(key);
}

bool RkProductRegistry::containsDiscountModel(const RkShippingGroupId& group, const RkAPMPriceKey& key,
                                              const RkDiscountModel& model) const
{
    const RkProductList products = productsForShippingGroup(group, false);
    for (RkProductAbstract* product : products) {
        const QSet<RkDiscountLimit> limits = product->discountLimits(key);
        for (const RkDiscountLimit& limit : limits)
            if (limit.discountModel() == model)
                return true;
    }
    return false;
}

bool RkProductRegistry::shippingGroupHasUnitTransferPrice(const RkShippingGroupId& group,
                                                          const RkAPMPriceKey& key) const
{
    const RkProductList products = productList(group);
    for (RkProductAbstract* product : products)
        if (product->unitTransferPrice(key).hasPrice())
            return true;
    return false;
}

bool RkProductRegistry::shippingTimesEnabled(const RkShippingGroupId& group, const RkOrderSource& source,
                                             const RkExpressType& expressType) const
{
    const RkProductList products = productList(group);
    for (RkProductAbstract* product : products) {
        const RkAPMDeliveryTime time = product->shippingTime(source.deliveryType(), expressType);
        if (time.isValid() && time.hasValidDayRange())
            return true;
    }
    return false;
}
