#pragma once

#include <QHash>
#include <QReadWriteLock>
#include <QRectF>
#include <QSharedPointer>
#include <atomic>
#include <memory>

#include "RkBackgroundJobPriority.h"
#include "RkCacheMonitoringInterface.h"
#include "RkCachingOption.h"
#include "RkSVGComposition.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

class QMutex;
class QPainter;
class QSvgRenderer;
class RkSVGCompositionOptions;

// The process-wide cache of SVG renderers, keyed by composition. Draws at once
// when a renderer is ready, otherwise loads it in the background and draws a
// sand-glass meanwhile, announcing the finished renderer with compositionLoaded.
//
// Renderers are handed out as shared pointers: an entry that is replaced,
// evicted or removed keeps its renderer alive for as long as a drawing still
// holds it, and frees it afterwards. The table holds at most
// maximumCacheSize() entries; the least recently used one goes first.
class RKXML_EXPORT RkSVGImageRendererCache : public RkCacheMonitoringInterface,
                                             public RkSingleton<RkSVGImageRendererCache>
{
    Q_OBJECT
    friend class RkSingleton<RkSVGImageRendererCache>;

public:
    using RendererPointer = QSharedPointer<QSvgRenderer>;

    static constexpr qint64 DEFAULT_MAXIMUM_ENTRIES = 256;

    ~RkSVGImageRendererCache() override;

    void render(const RkSVGComposition& composition, QPainter* painter, const QRectF& rect,
                const RkBackgroundJobPriority& priority, const RkCachingOption& caching,
                const RkSVGCompositionOptions& options);
    RendererPointer retrieveRenderer(const RkSVGComposition& composition, const RkCachingOption& caching,
                                     const RkBackgroundJobPriority& priority);
    RendererPointer getRenderer(const RkSVGComposition& composition);
    RendererPointer findRenderer(const RkSVGComposition& composition) const;
    RendererPointer createRenderer(const RkSVGComposition& composition) const;
    void registerRenderer(const RkSVGComposition& composition, const RendererPointer& renderer);
    void invalidate(const RkSVGComposition& composition);
    void updateCacheData(const RkSVGComposition& composition, const RendererPointer& renderer);

    double ratio(const RkSVGComposition& composition);
    bool hasSpotColor(const RkSVGComposition& composition);

    RendererPointer dummySVGRenderer();

    void doRendering(const RendererPointer& renderer, QPainter* painter, const QRectF& rect,
                     const RkSVGCompositionOptions& options);
    static void renderLocked(QPainter* painter, const QRectF& rect, QSvgRenderer* renderer);
    static QMutex* findMutex(QSvgRenderer* renderer);
    // Takes ownership of a renderer made by the factory; frees it (and its
    // drawing mutex) when the last holder lets go.
    static RendererPointer adopt(QSvgRenderer* renderer);

    // In entries.
    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    bool isEmpty() const override;
    void setMaximumCacheSize(qint64 entries);

    void setupInstance() override {}

Q_SIGNALS:
    void compositionLoaded(const RkSVGComposition& theSVGComposition);

public Q_SLOTS:
    void clearCache() override;

private:
    struct Entry {
        RendererPointer renderer;
        std::shared_ptr<std::atomic<quint64>> lastUse;
    };

    RkSVGImageRendererCache();
    void evictLocked();

    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
    QHash<RkSVGComposition, Entry> myTable;
    RendererPointer myPlaceholder;
    qint64 myMaximumEntries = DEFAULT_MAXIMUM_ENTRIES;
};
