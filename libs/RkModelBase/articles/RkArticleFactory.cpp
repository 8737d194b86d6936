#include "RkArticleFactory.h"

#include <QMutexLocker>

#include "RkAPMDataBase.h"
#include "RkArticleList.h"
#include "RkPnPArticleManager.h"
#include "RkProductAbstract.h"

namespace {
constexpr int theReservedEntries = 100000;
constexpr int theFullyDefined = 1 | 2 | 4;
} // namespace

RkArticleFactory::RkArticleFactory()
{
    myArticlesByProductType.reserve(theReservedEntries);
    myArticlesByArticleId.reserve(theReservedEntries);
    myArticlesByOrderTxtName.reserve(theReservedEntries);
    // Direct: the caches are empty before the manager's signal returns.
    connect(RkPnPArticleManager::instance(), &RkPnPArticleManager::reloaded, this, &RkArticleFactory::clearCaches,
            Qt::DirectConnection);
}

RkArticle RkArticleFactory::createFromProductType(const RkProductType& productType)
{
    QMutexLocker lock(&myMutex);
    return fromProductType(productType);
}

RkArticle RkArticleFactory::createFromArticleId(const RkArticleId& articleId)
{
    QMutexLocker lock(&myMutex);
    return fromArticleId(articleId);
}

RkArticle RkArticleFactory::createFromProductAbstract(const RkProductAbstract* product)
{
    QMutexLocker lock(&myMutex);
    return fromProductAbstract(product);
}

RkArticle RkArticleFactory::createFromShipmentMethodId(int shipmentMethodId)
{
    QMutexLocker lock(&myMutex);
    return fromProductAbstract(RkAPMDataBase::instance()->shipmentMethodFeeProduct(shipmentMethodId));
}

RkArticle RkArticleFactory::createFromExpressKey(const RkExpressKey& key)
{
    QMutexLocker lock(&myMutex);
    return fromProductAbstract(RkAPMDataBase::instance()->expressFeeProduct(key));
}

RkArticle RkArticleFactory::createFirstValidArticle()
{
    QMutexLocker lock(&myMutex);
    return fromProductAbstract(RkAPMDataBase::instance()->firstValidProductAbstract());
}

RkArticle RkArticleFactory::createFromOrderTxtName(const QString& orderTxtName)
{
    QMutexLocker lock(&myMutex);
    return fromOrderTxtName(orderTxtName);
}

RkArticleList RkArticleFactory::createArticles(const RkEmptyMeansAllSet<RkProductType>& productTypes)
{
    QMutexLocker lock(&myMutex);
    RkArticleList result;
    result.reserve(productTypes.size());
    for (const RkProductType& type : productTypes)
        result.append(fromProductType(type));
    return result;
}

RkArticleList RkArticleFactory::createArticles(const RkEmptyMeansAllSet<RkProductAbstract*>& products)
{
    QMutexLocker lock(&myMutex);
    RkArticleList result;
    result.reserve(products.size());
    for (const RkProductAbstract* product : products)
        result.append(fromProductAbstract(product));
    return result;
}

RkArticle RkArticleFactory::createFromXML(const QDomElement& element)
{
    RkArticle result;
    const RkArticleId id = RkArticleId::findId(element);
    QMutexLocker lock(&myMutex);
    if (id.isValid())
        result = fromArticleId(id);
    if (!result.isDefined(theFullyDefined))
        result = fromProductType(RkProductType::fromLqf(element));
    return result;
}

QList<int> RkArticleFactory::cacheSizes() const
{
    QMutexLocker lock(&myMutex);
    return {int(myArticlesByProductType.size()), int(myArticlesByArticleId.size()),
            int(myArticlesByOrderTxtName.size())};
}

void RkArticleFactory::clearCaches()
{
    QMutexLocker lock(&myMutex);
    myArticlesByProductType = {};
    myArticlesByArticleId = {};
    myArticlesByOrderTxtName = {};
}

RkArticle RkArticleFactory::fromProductType(const RkProductType& productType)
{
    const auto found = myArticlesByProductType.constFind(productType);
    if (found != myArticlesByProductType.constEnd())
        return found.value();
    const RkArticle article(productType);
    rememberArticle(article);
    return article;
}

RkArticle RkArticleFactory::fromArticleId(const RkArticleId& articleId)
{
    const auto found = myArticlesByArticleId.constFind(articleId);
    if (found != myArticlesByArticleId.constEnd())
        return found.value();
    const RkArticle article(articleId);
    rememberArticle(article);
    return article;
}

RkArticle RkArticleFactory::fromProductAbstract(const RkProductAbstract* product)
{
    if (!product)
        return RkArticle::null();
    return fromArticleId(product->articleId());
}

RkArticle RkArticleFactory::fromOrderTxtName(const QString& orderTxtName)
{
    const auto found = myArticlesByOrderTxtName.constFind(orderTxtName);
    if (found != myArticlesByOrderTxtName.constEnd())
        return found.value();
    const RkArticle article{RkProductType(orderTxtName)};
    rememberArticle(article);
    return article;
}

void RkArticleFactory::rememberArticle(const RkArticle& article)
{
    if (!article.isValid())
        return;
    myArticlesByProductType.insert(article.productType(), article);
    myArticlesByArticleId.insert(RkArticleId(article.articleId()), article);
    myArticlesByOrderTxtName.insert(article.orderTxtName(), article);
}
