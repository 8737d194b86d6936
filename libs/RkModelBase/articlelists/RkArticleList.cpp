#include "RkArticleList.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

#include "RkAPMDataBase.h"
#include "RkArticleFactory.h"
#include "RkProductAbstract.h"
#include "RkProductList.h"
#include "RkProductRestriction.h"
#include "RkProductTypeConfigRegistry.h"

namespace {
// The bits of an enumeration value as a number.
template <class W>
qint64 bits(const W& wrapper)
{
    return qint64(wrapper.value());
}
} // namespace

namespace {
// The answers of findArticles, per restriction, for the life of the process.
struct RestrictionCache
{
    QMutex mutex;
    QHash<RkProductRestriction, RkArticleList> lists;
};

RestrictionCache& restrictionCache()
{
    static RestrictionCache* const theCache = new RestrictionCache;
    return *theCache;
}

RkArticleList articlesOf(const QList<RkProductAbstract*>& products)
{
    RkArticleList result;
    result.reserve(products.size());
    for (const RkProductAbstract* product : products)
        result.append(RkArticle::createFromProductAbstract(product));
    return result;
}
} // namespace

RkArticleList::RkArticleList(const QList<QString>& orderTxtNames)
{
    reserve(orderTxtNames.size());
    for (const QString& name : orderTxtNames)
        append(RkArticle::createFromOrderTxtName(name));
}

RkArticleList::RkArticleList(const RkProductTypeList& productTypes)
    : RkArticleList(RkArticleFactory::instance()->createArticles(
          RkEmptyMeansAllSet<RkProductType>(QSet<RkProductType>(productTypes.cbegin(), productTypes.cend()))))
{
}

RkArticleList RkArticleList::buildFromCSVOrderTxtNames(const QString& csv)
{
    return RkArticleList(split(csv));
}

RkArticleList RkArticleList::buildFromProductList(const RkProductList& products)
{
    return articlesOf(products);
}

RkArticleList RkArticleList::buildFromArticleIdSet(const RkArticleIdSet& ids)
{
    RkArticleList result;
    for (const RkArticleId& id : ids)
        result.append(RkArticle::createFromArticleId(id));
    return result;
}

RkArticleList RkArticleList::findExpressFeeArticles(const RkShippingGroupId& shippingGroup)
{
    RkArticleList result;
    for (const RkProductAbstract* product : RkAPMDataBase::instance()->expressFeeProducts(shippingGroup))
        result.append(RkArticle::createFromProductAbstract(product));
    return result;
}

RkArticleList RkArticleList::allArticlesInArticleClass(const RkArticleClass& articleClass)
{
    return articlesOf(RkAPMDataBase::instance()->productsForArticleClass(articleClass));
}

RkArticleList RkArticleList::orderableArticlesForClass(const RkArticleClass& articleClass)
{
    return allArticlesInArticleClass(articleClass).filterOrderable(true);
}

RkArticleList RkArticleList::addOnsForClass(const RkArticleClass& articleClass)
{
    return articlesOf(RkAPMDataBase::instance()->addOnsForClass(articleClass));
}

RkArticleList RkArticleList::findAllIn(const RkProductClassificationGroup& group)
{
    return RkArticleList(RkProductTypeConfigRegistry::instance()->findAllIn(group));
}

RkArticleList RkArticleList::parseArticleClassesOrProductTypes(const QString& text)
{
    return parseArticleClassesOrProductTypes(split(text));
}

RkArticleList RkArticleList::parseArticleClassesOrProductTypes(const QList<QString>& tokens)
{
    RkArticleList result;
    for (const QString& token : tokens) {
        const RkArticleClass articleClass(token);
        if (bits(articleClass) != 0)
            result.append(orderableArticlesForClass(articleClass));
        else
            result.append(RkArticle::createFromOrderTxtName(token));
    }
    return result;
}

RkArticleList RkArticleList::createArticleListFor(const RkProductRestriction& restriction)
{
    const RkEmptyMeansAllSet<RkProductType> types = RkProductTypeConfigRegistry::instance()->findProducts(
        restriction.articleClasses(), restriction.allowedCoverTypes());
    return RkArticleFactory::instance()
        ->createArticles(types)
        .filter(restriction.orientations())
        .filterGreaterThanOrBiggest(restriction.minimumSize())
        .filter(restriction.pageBinding());
}

RkArticleList RkArticleList::findArticles(const RkProductRestriction& restriction)
{
    // The cache's lock first, the factory's inside it; never the other way.
    RestrictionCache& cache = restrictionCache();
    QMutexLocker lock(&cache.mutex);
    const auto found = cache.lists.constFind(restriction);
    if (found != cache.lists.constEnd())
        return found.value();
    const RkArticleList result = createArticleListFor(restriction);
    cache.lists.insert(restriction, result);
    return result;
}

QList<QString> RkArticleList::split(const QString& text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

double RkArticleList::square(const QSizeF& size)
{
    return size.width() * size.height();
}

bool RkArticleList::anyCanHaveBorderColor() const
{
    return std::any_of(cbegin(), cend(), [](const RkArticle& a) { return a.canHaveBorderColor(); });
}

RkCropType RkArticleList::defaultCropType() const
{
    return isEmpty() ? RkCropType() : first().defaultCropType();
}

RkArticle RkArticleList::firstFullyDefinedArticle() const
{
    for (const RkArticle& article : *this)
        if (article.isDefined(1 | 2 | 4))
            return article;
    return RkArticle::null();
}

bool RkArticleList::containsClass(const RkArticleClass& articleClass) const
{
    return std::any_of(cbegin(), cend(), [&](const RkArticle& a) { return a.hasArticleClass(articleClass); });
}

bool RkArticleList::containsArticleClass(const RkArticleClass& articleClass) const
{
    return containsClass(articleClass);
}

bool RkArticleList::allHaveArticleClass(const RkArticleClass& articleClass) const
{
    return std::all_of(cbegin(), cend(), [&](const RkArticle& a) { return a.hasArticleClass(articleClass); });
}

bool RkArticleList::articleClassVaries() const
{
    if (isEmpty())
        return false;
    return !allHaveArticleClass(first().articleClass());
}

RkArticleClass RkArticleList::articleClasses() const
{
    RkArticleClass result;
    for (const RkArticle& article : *this)
        result |= article.articleClass();
    return result;
}

QList<RkArticleClass> RkArticleList::containedArticleClasses() const
{
    QSet<RkArticleClass> classes;
    for (const RkArticle& article : *this)
        classes.insert(article.articleClass());
    return classes.values();
}

QSet<RkOrientation> RkArticleList::containedOrientations() const
{
    QSet<RkOrientation> result;
    for (const RkArticle& article : *this)
        result.insert(article.orientation());
    return result;
}

QSet<RkCropType> RkArticleList::supportedCropTypes() const
{
    QSet<RkCropType> result;
    for (const RkArticle& article : *this)
        result.unite(article.supportedCropTypes());
    return result;
}

bool RkArticleList::containsArticleId(const RkArticleId& articleId) const
{
    return std::any_of(cbegin(), cend(), [&](const RkArticle& a) { return a.articleId() == articleId.id(); });
}

bool RkArticleList::areAddOnsPossible(const RkArticleClass& articleClass) const
{
    return std::any_of(cbegin(), cend(), [&](const RkArticle& a) { return a.existsDependentArticle(articleClass); });
}

bool RkArticleList::everyItemIsEspressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return std::all_of(cbegin(), cend(),
                       [&](const RkArticle& a) { return a.isExpressable(deliveryType, expressType); });
}

bool RkArticleList::anyItemIsEspressable() const
{
    return std::any_of(cbegin(), cend(), [](const RkArticle& a) { return a.isExpressable(); });
}

RkArticle RkArticleList::anyWithPriceClass(const RkPriceClass& priceClass) const
{
    for (const RkArticle& article : *this)
        if (article.priceClass() == priceClass)
            return article;
    return RkArticle::null();
}

RkConfiguredArticleVariantList RkArticleList::possibleVariants() const
{
    RkConfiguredArticleVariantList result;
    bool first = true;
    for (const RkArticle& article : *this) {
        result.intersect(article.possibleVariants(RkPriceClass()), first);
        first = false;
    }
    return result;
}

QList<QString> RkArticleList::toStringList() const
{
    QList<QString> result;
    for (const RkArticle& article : *this)
        if (article.isValid())
            result.append(article.orderTxtName());
    return result;
}

QList<QString> RkArticleList::orderTxtNames() const
{
    QList<QString> result;
    for (const RkArticle& article : *this)
        result.append(article.orderTxtName());
    return result;
}

QList<QString> RkArticleList::visibleArticleNames() const
{
    QList<QString> result;
    for (const RkArticle& article : *this)
        result.append(article.visibleName());
    return result;
}

RkArticle RkArticleList::cheapest() const
{
    RkArticle result = RkArticle::null();
    RkMoney bound(RkMoney::NotFound);
    for (const RkArticle& article : *this) {
        const RkMoney price = article.minPrice(true);
        if (bound > price) {
            bound = price;
            result = article;
        }
    }
    return result;
}

RkMoney RkArticleList::cheapestPrice() const
{
    return cheapest().minPrice(true);
}

RkArticleList RkArticleList::filterConvertable() const
{
    return filtered([](const RkArticle& a) { return a.isConvertable(); });
}

RkArticleList RkArticleList::filterMinAvailablePageCount(unsigned pages) const
{
    return filtered([pages](const RkArticle& a) { return unsigned(a.maxPages()) >= pages; });
}

RkArticleList RkArticleList::filterCompatible(const RkArticle& other,
                                              const RkProductComparationCriterion& criterion) const
{
    return filtered([&](const RkArticle& a) { return a.isCompatible(other, criterion); });
}

RkArticleList RkArticleList::filterOrderable(bool orderable) const
{
    return filtered([orderable](const RkArticle& a) { return a.isOrderable() == orderable; });
}

RkArticleList RkArticleList::filterWithVariant(const QString& key, bool flag) const
{
    return filtered([&](const RkArticle& a) { return a.hasVariantWithKey(key) == flag; });
}

RkArticleList RkArticleList::filter(const RkArticleClass& articleClass, bool flag) const
{
    return filtered([&](const RkArticle& a) { return a.hasArticleClass(articleClass) == flag; });
}

RkArticleList RkArticleList::filter(const RkSpaceMagnitude& magnitude) const
{
    return filtered([&](const RkArticle& a) { return bits(a.spaceMagnitude()) == bits(magnitude); });
}

RkArticleList RkArticleList::filterWithPrice(bool flag) const
{
    return filtered([flag](const RkArticle& a) { return a.price().isValid() == flag; });
}

RkArticleList RkArticleList::filter(const RkPriceClassSet& priceClasses, bool flag) const
{
    return filtered([&](const RkArticle& a) { return priceClasses.contains(a.priceClass()) == flag; });
}

RkArticleList RkArticleList::filter(const RkEmptyMeansAllSet<RkOrientation>& orientations) const
{
    if (orientations.isEmpty())
        return *this;
    return filtered([&](const RkArticle& a) { return orientations.contains(a.orientation()); });
}

RkArticleList RkArticleList::filter(const RkEmptyMeansAllSet<RkPageBinding>& bindings) const
{
    if (bindings.isEmpty())
        return *this;
    return filtered([&](const RkArticle& a) { return bindings.contains(a.pageBinding()); });
}

RkArticleList RkArticleList::filter(const RkEmptyMeansAllSet<RkCoverType>& coverTypes) const
{
    if (coverTypes.isEmpty())
        return *this;
    return filtered([&](const RkArticle& a) { return coverTypes.contains(a.coverType()); });
}

RkArticleList RkArticleList::filter(const RkEmptyMeansAllSet<RkPaperType>& paperTypes) const
{
    if (paperTypes.isEmpty())
        return *this;
    return filtered([&](const RkArticle& a) { return paperTypes.contains(a.paperType()); });
}

RkArticleList RkArticleList::filterGreaterThanOrBiggest(const RkSpaceMagnitude& magnitude) const
{
    if (bits(magnitude) == 0)
        return *this;
    RkArticleList result;
    RkArticleList biggestBelow;
    qint64 biggestValue = std::numeric_limits<qint64>::min();
    for (const RkArticle& article : *this) {
        const RkSpaceMagnitude own = article.spaceMagnitude();
        if (magnitude <= own) {
            result.append(article);
            continue;
        }
        const qint64 value = bits(own);
        if (biggestBelow.isEmpty() || value > biggestValue) {
            biggestBelow = RkArticleList(article);
            biggestValue = value;
        } else if (value == biggestValue) {
            biggestBelow.append(article);
        }
    }
    return result.isEmpty() ? biggestBelow : result;
}

void RkArticleList::addWithoutDoubles(const RkArticle& article)
{
    if (!contains(article))
        append(article);
}

void RkArticleList::addWithoutDoubles(const RkArticleList& articles)
{
    for (const RkArticle& article : articles)
        addWithoutDoubles(article);
}

int RkArticleList::removeAll(const RkArticleList& other)
{
    qsizetype removed = 0;
    for (const RkArticle& article : other)
        removed += QList<RkArticle>::removeAll(article);
    return int(removed);
}

void RkArticleList::sortBy(RkArticleSortCriterion criterion, Qt::SortOrder order)
{
    sortByCriterion(*this, criterion, order);
}

void RkArticleList::sortByCriterion(RkArticleList& list, RkArticleSortCriterion criterion, Qt::SortOrder order)
{
    using Compare = bool (*)(const RkArticle&, const RkArticle&);
    Compare less = nullptr;
    Compare more = nullptr;
    switch (criterion) {
    case SortBySpaceMagnitude: less = spaceMagnitudeIsLess; more = spaceMagnitudeIsMore; break;
    case SortBySize: less = sizeIsLess; more = sizeIsMore; break;
    case SortByLayoutingSize: less = layoutingIsLess; more = layoutingIsMore; break;
    case SortByCover: less = coverIsLess; more = coverIsMore; break;
    case SortByPaper: less = paperIsLess; more = paperIsMore; break;
    case SortByBinding: less = bindingIsLess; more = bindingIsMore; break;
    case SortByPages: less = pagesAreLess; more = pagesAreMore; break;
    case SortByPrice: less = priceIsLess; more = priceIsMore; break;
    case SortByName: less = nameIsLess; more = nameIsMore; break;
    case SortByArticleClass: less = articleClassIsLess; more = articleClassIsMore; break;
    case SortByOrderTxtName: less = orderTxtIsLess; more = orderTxtIsMore; break;
    }
    if (!less)
        return;
    std::sort(list.begin(), list.end(), order == Qt::AscendingOrder ? less : more);
}

bool RkArticleList::sizeIsLess(const RkArticle& a, const RkArticle& b)
{
    const QSize sa = a.usableSize();
    const QSize sb = b.usableSize();
    if (sa.height() != sb.height())
        return sa.height() < sb.height();
    if (sa.width() != sb.width())
        return sa.width() < sb.width();
    return a.articleId() < b.articleId();
}

bool RkArticleList::nameIsLess(const RkArticle& a, const RkArticle& b)
{
    return a.nameAwareLessThan(b);
}

bool RkArticleList::articleClassIsLess(const RkArticle& a, const RkArticle& b)
{
    return RkArticleClass::lessThanShopCart(a.articleClass().value(), b.articleClass().value());
}

bool RkArticleList::orderTxtIsLess(const RkArticle& a, const RkArticle& b)
{
    return a.orderTxtNameAwareLessThan(b);
}

bool RkArticleList::pagesAreLess(const RkArticle& a, const RkArticle& b)
{
    return unsigned(a.maxPages()) < unsigned(b.maxPages());
}

bool RkArticleList::priceIsLess(const RkArticle& a, const RkArticle& b)
{
    return a.minPrice(true) < b.minPrice(true);
}

bool RkArticleList::expressIsLess(const RkArticle& a, const RkArticle& b)
{
    return !a.isExpressable() && b.isExpressable();
}

bool RkArticleList::layoutingIsLess(const RkArticle& a, const RkArticle& b)
{
    const RkPageType normal(PageTypeNormalPage);
    return square(a.usableLayoutingSize(normal)) < square(b.usableLayoutingSize(normal));
}

bool RkArticleList::coverIsLess(const RkArticle& a, const RkArticle& b)
{
    const QString ca = a.humanReadableCover();
    const QString cb = b.humanReadableCover();
    if (ca != cb)
        return ca < cb;
    return a.articleId() < b.articleId();
}

bool RkArticleList::paperIsLess(const RkArticle& a, const RkArticle& b)
{
    const QString pa = a.humanReadablePaperType();
    const QString pb = b.humanReadablePaperType();
    if (pa != pb)
        return pa < pb;
    return a.articleId() < b.articleId();
}

bool RkArticleList::bindingIsLess(const RkArticle& a, const RkArticle& b)
{
    return a.humanReadableBinding() < b.humanReadableBinding();
}

bool RkArticleList::spaceMagnitudeIsLess(const RkArticle& a, const RkArticle& b)
{
    const qint64 ma = bits(a.spaceMagnitude());
    const qint64 mb = bits(b.spaceMagnitude());
    if (ma != mb)
        return ma < mb;
    return a.articleId() < b.articleId();
}

QDebug operator<<(QDebug debug, const RkArticleList& articles)
{
    for (const RkArticle& article : articles)
        debug << article;
    return debug;
}
