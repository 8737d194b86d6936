#pragma once

#include <QCache>
#include <QDomDocument>
#include <QMutex>

#include "RkCacheMonitoringInterface.h"
#include "RkDocumentCacheItem.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The parsed documents of cacheable objects (SVG templates, mostly), at most 100, least
// recently used dropped first. Hands out deep copies only; any thread may ask.
class RKXML_EXPORT RkDocumentCache : public RkCacheMonitoringInterface, public RkSingleton<RkDocumentCache>
{
    Q_OBJECT
    friend class RkSingleton<RkDocumentCache>;

public:
    QDomDocument document(const RkDocumentCacheItem* item);

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    bool isEmpty() const override;

public Q_SLOTS:
    void clearCache() override;

private:
    RkDocumentCache();

    mutable QMutex myMutex;
    QCache<quint64, QDomDocument> myDocuments;
};
