#pragma once

#include <QDomElement>
#include <QHash>
#include <QObject>
#include <QRecursiveMutex>

#include "RkArticle.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

class RkArticleList;
class RkExpressKey;
class RkProductAbstract;

// The one place where articles are built. Every valid article it builds is
// kept under its product type, its id and its order-text name, so repeated
// requests cost one look-up and a shared copy. The caches are forgotten when
// the downloadable articles are reloaded.
class RKMODELBASE_EXPORT RkArticleFactory : public QObject, public RkSingleton<RkArticleFactory>
{
    Q_OBJECT
    friend class RkSingleton<RkArticleFactory>;

public:
    RkArticle createFromProductType(const RkProductType& productType);
    RkArticle createFromArticleId(const RkArticleId& articleId);
    RkArticle createFromProductAbstract(const RkProductAbstract* product);
    RkArticle createFromShipmentMethodId(int shipmentMethodId);
    RkArticle createFromExpressKey(const RkExpressKey& key);
    RkArticle createFirstValidArticle();
    RkArticle createFromOrderTxtName(const QString& orderTxtName);
    RkArticleList createArticles(const RkEmptyMeansAllSet<RkProductType>& productTypes);
    RkArticleList createArticles(const RkEmptyMeansAllSet<RkProductAbstract*>& products);
    // The article that a project or order element names: by its id when that
    // article is fully defined, otherwise by the element's product type.
    RkArticle createFromXML(const QDomElement& element);

    // How many articles each cache holds (product type, id, order-text name).
    QList<int> cacheSizes() const;

public Q_SLOTS:
    void clearCaches();

protected:
    RkArticleFactory();

private:
    // These expect the mutex to be held.
    RkArticle fromProductType(const RkProductType& productType);
    RkArticle fromArticleId(const RkArticleId& articleId);
    RkArticle fromProductAbstract(const RkProductAbstract* product);
    RkArticle fromOrderTxtName(const QString& orderTxtName);
    void rememberArticle(const RkArticle& article);

    mutable QRecursiveMutex myMutex;
    QHash<RkProductType, RkArticle> myArticlesByProductType;
    QHash<RkArticleId, RkArticle> myArticlesByArticleId;
    QHash<QString, RkArticle> myArticlesByOrderTxtName;
};
