#include "RkDocumentCache.h"

#include <QMutexLocker>
#include <QtDebug>

RkDocumentCache::RkDocumentCache() : myDocuments(100) {}

QDomDocument RkDocumentCache::document(const RkDocumentCacheItem* item)
{
    if (!item) {
        qWarning() << "has theSVG==nullptr";
        return QDomDocument();
    }
    QMutexLocker lock(&myMutex);
    if (const QDomDocument* cached = myDocuments.object(item->cacheKey()))
        return cached->cloneNode(true).toDocument();
    auto* built = new QDomDocument(item->document());
    const QDomDocument copy = built->cloneNode(true).toDocument();
    myDocuments.insert(item->cacheKey(), built, 1);
    return copy;
}

qint64 RkDocumentCache::maximumCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return myDocuments.maxCost();
}

qint64 RkDocumentCache::currentCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return myDocuments.totalCost();
}

bool RkDocumentCache::isEmpty() const
{
    QMutexLocker lock(&myMutex);
    return myDocuments.isEmpty();
}

void RkDocumentCache::clearCache()
{
    QMutexLocker lock(&myMutex);
    myDocuments.clear();
}
