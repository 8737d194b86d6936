#include "RkSVGImageRendererCache.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include "RkBackgroundJobManager.h"
#include "RkDirectoryConfig.h"
#include "RkSVGCompositionOptions.h"
#include "RkSVGImageCacheLoadingJob.h"
#include "RkSVGRendererFactory.h"
#include "RkXMLParser.h"

namespace {
std::atomic<quint64> ourClock{0};

QMutex& superMutex()
{
    static QMutex theMutex;
    return theMutex;
}

QHash<QSvgRenderer*, QMutex*>& ourMutexes()
{
    static QHash<QSvgRenderer*, QMutex*> theMutexes;
    return theMutexes;
}

void releaseRenderer(QSvgRenderer* renderer)
{
    QMutex* mutex = nullptr;
    {
        QMutexLocker lock(&superMutex());
        mutex = ourMutexes().take(renderer);
    }
    delete mutex;
    delete renderer;
}
} // namespace

RkSVGImageRendererCache::RkSVGImageRendererCache() : RkCacheMonitoringInterface(nullptr)
{
}

RkSVGImageRendererCache::~RkSVGImageRendererCache() = default;

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::adopt(QSvgRenderer* renderer)
{
    return RendererPointer(renderer, &releaseRenderer);
}

void RkSVGImageRendererCache::render(const RkSVGComposition& composition, QPainter* painter, const QRectF& rect,
                                     const RkBackgroundJobPriority& priority, const RkCachingOption& caching,
                                     const RkSVGCompositionOptions& options)
{
    const RendererPointer renderer = retrieveRenderer(composition, caching, priority);
    if (renderer)
        doRendering(renderer, painter, rect, options);
}

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::retrieveRenderer(
    const RkSVGComposition& composition, const RkCachingOption& caching, const RkBackgroundJobPriority& priority)
{
    const bool cached = caching.matches(ENABLE_CACHING);
    if (cached) {
        // An invalid renderer is no answer: the SVG may have been mended since,
        // so it is made again like a missing one.
        const RendererPointer renderer = findRenderer(composition);
        if (renderer && renderer->isValid())
            return renderer;
    }
    if (priority >= RkBackgroundJobPriorityImmediate) {
        const RendererPointer renderer = createRenderer(composition);
        if (cached)
            registerRenderer(composition, renderer);
        return renderer;
    }
    RkBackgroundJobManager::instance()->schedule(RkSVGImageCacheLoadingJob(composition),
                                                RkBackgroundJobPriorityNormal);
    if (composition.variant() == RkSVGComposition::SpotColorOnly)
        return RendererPointer();
    return dummySVGRenderer();
}

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::getRenderer(const RkSVGComposition& composition)
{
    RendererPointer renderer = findRenderer(composition);
    if (renderer && renderer->isValid())
        return renderer;
    renderer = createRenderer(composition);
    registerRenderer(composition, renderer);
    return renderer;
}

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::findRenderer(
    const RkSVGComposition& composition) const
{
    QReadLocker lock(&myLock);
    const auto it = myTable.constFind(composition);
    if (it == myTable.cend())
        return RendererPointer();
    it->lastUse->store(++ourClock, std::memory_order_relaxed);
    return it->renderer;
}

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::createRenderer(
    const RkSVGComposition& composition) const
{
    return adopt(RkSVGRendererFactory::createRenderer(composition));
}

void RkSVGImageRendererCache::registerRenderer(const RkSVGComposition& composition, const RendererPointer& renderer)
{
    if (!renderer)
        return;
    // The replaced renderer, if any, is released outside the lock.
    RendererPointer replaced;
    {
        QWriteLocker lock(&myLock);
        Entry& entry = myTable[composition];
        replaced = entry.renderer;
        entry.renderer = renderer;
        entry.lastUse = std::make_shared<std::atomic<quint64>>(++ourClock);
        evictLocked();
    }
}

void RkSVGImageRendererCache::evictLocked()
{
    while (myTable.size() > qMax<qint64>(1, myMaximumEntries)) {
        auto oldest = myTable.begin();
        for (auto it = myTable.begin(); it != myTable.end(); ++it)
            if (it->lastUse->load(std::memory_order_relaxed) < oldest->lastUse->load(std::memory_order_relaxed))
                oldest = it;
        myTable.erase(oldest);
    }
}

void RkSVGImageRendererCache::invalidate(const RkSVGComposition& composition)
{
    QWriteLocker lock(&myLock);
    myTable.remove(composition);
}

void RkSVGImageRendererCache::updateCacheData(const RkSVGComposition& composition, const RendererPointer& renderer)
{
    if (!renderer || !renderer->isValid()) {
        qWarning().noquote() << " konnte QSvgRenderer für key " + composition.debugName()
                + " nicht erzeugen (SVG defekt!)";
        return;
    }
    registerRenderer(composition, renderer);
    emit compositionLoaded(composition);
}

double RkSVGImageRendererCache::ratio(const RkSVGComposition& composition)
{
    const QSizeF size = RkXMLParser::readSizeF(composition.compileAsDomDocument().documentElement());
    if (size.width() <= 0.0 || size.height() <= 0.0) {
        const QSize defaultSize = getRenderer(composition)->defaultSize();
        return double(defaultSize.height()) / double(defaultSize.width());
    }
    return size.height() / size.width();
}

bool RkSVGImageRendererCache::hasSpotColor(const RkSVGComposition& composition)
{
    RkSVGComposition spotColorPart(composition);
    spotColorPart.setVariant(RkSVGComposition::SpotColorOnly);
    return getRenderer(spotColorPart)->isValid();
}

RkSVGImageRendererCache::RendererPointer RkSVGImageRendererCache::dummySVGRenderer()
{
    {
        QReadLocker lock(&myLock);
        if (myPlaceholder)
            return myPlaceholder;
    }
    QWriteLocker lock(&myLock);
    if (!myPlaceholder)
        myPlaceholder = adopt(RkSVGRendererFactory::createRenderer(
            RkDirectoryConfig::instance()->guiwidgetsIconsFile(QStringLiteral("symb_sandglass_400.svg"))));
    return myPlaceholder;
}

void RkSVGImageRendererCache::doRendering(const RendererPointer& renderer, QPainter* painter, const QRectF& rect,
                                          const RkSVGCompositionOptions& options)
{
    if (!renderer || !painter)
        return;
    const QSizeF size = QSizeF(renderer->defaultSize()).scaled(rect.size(), options.aspectMode());
    const double w = size.width();
    const double h = size.height();
    const double x = rect.x() + rect.width() / 2.0 - w / 2.0;
    const double y = rect.y() + rect.height() / 2.0 - h / 2.0;
    const QRectF target(x, y, w, h);
    const RkMirrorRule rule = options.mirrorRule();
    const bool mirrorAlongX = rule.matches(MIRROR_Y);
    const bool mirrorAlongY = rule.matches(MIRROR_X);
    if (!mirrorAlongX && !mirrorAlongY) {
        renderLocked(painter, target, renderer.data());
        return;
    }
    painter->save();
    QTransform transform = painter->transform();
    if (mirrorAlongX) {
        transform.translate(double(qint64(2.0 * x + w)), 0.0);
        transform.scale(-1.0, 1.0);
    }
    if (mirrorAlongY) {
        transform.translate(0.0, double(qint64(2.0 * y + h)));
        transform.scale(1.0, -1.0);
    }
    painter->setTransform(transform);
    renderLocked(painter, target, renderer.data());
    painter->restore();
}

void RkSVGImageRendererCache::renderLocked(QPainter* painter, const QRectF& rect, QSvgRenderer* renderer)
{
    QMutexLocker lock(findMutex(renderer));
    renderer->render(painter, rect);
}

QMutex* RkSVGImageRendererCache::findMutex(QSvgRenderer* renderer)
{
    QMutexLocker lock(&superMutex());
    QMutex*& mutex = ourMutexes()[renderer];
    if (!mutex)
        mutex = new QMutex;
    return mutex;
}

qint64 RkSVGImageRendererCache::maximumCacheSize() const
{
    QReadLocker lock(&myLock);
    return myMaximumEntries;
}

qint64 RkSVGImageRendererCache::currentCacheSize() const
{
    QReadLocker lock(&myLock);
    return myTable.size();
}

bool RkSVGImageRendererCache::isEmpty() const
{
    QReadLocker lock(&myLock);
    return myTable.isEmpty();
}

void RkSVGImageRendererCache::setMaximumCacheSize(qint64 entries)
{
    QWriteLocker lock(&myLock);
    myMaximumEntries = qMax<qint64>(1, entries);
    evictLocked();
}

void RkSVGImageRendererCache::clearCache()
{
    QHash<RkSVGComposition, Entry> dropped;
    {
        QWriteLocker lock(&myLock);
        dropped.swap(myTable);
    }
}
