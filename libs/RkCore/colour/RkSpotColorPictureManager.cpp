#include "RkSpotColorPictureManager.h"

#include <QMutex>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QtConcurrent>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

using RenderData = RkSpotColorPictureManagerRenderData;

RkSpotColorPictureManager* createOnce(std::atomic<RkSpotColorPictureManager*>& slot, QMutex& mutex)
{
    if (RkSpotColorPictureManager* manager = slot.load(std::memory_order_acquire))
        return manager;
    QMutexLocker lock(&mutex);
    if (!slot.load(std::memory_order_relaxed))
        slot.store(new RkSpotColorPictureManager, std::memory_order_release);
    return slot.load(std::memory_order_relaxed);
}

// The grain of the metallic ink: random grey indices, made once; each canvas
// gives it a colour table of its own.
const QImage& noisePattern()
{
    static const QImage pattern = [] {
        QImage image(64, 64, QImage::Format_Indexed8);
        image.setColorCount(256);
        QRandomGenerator* random = QRandomGenerator::global();
        for (int y = 0; y < image.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                line[x] = uchar(int(random->generateDouble() * 255));
        }
        return image;
    }();
    return pattern;
}

// Draws the stencil, cuts it back to the rim that the offset leaves and lays the gradient over it.
QImage createRimCanvas(const RenderData& data, int offset, RkRectangleVertexEnum vertex)
{
    QImage canvas = RkSpotColorPictureManager::createCanvas(data);
    QPainter painter(&canvas);
    RkSpotColorPictureManager::paintStencilCanvas(&painter, data, 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(QPointF(offset, offset), data.stencil);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(data.rect, RkSpotColorPictureManager::createSpotColorGradient(data.spotColor, 1.0 - data.tilt,
                                                                                   data.rect, vertex));
    return canvas;
}

} // namespace

RkSpotColorPictureManager::RkSpotColorPictureManager() = default;

RkSpotColorPictureManager::~RkSpotColorPictureManager() = default;

RkSpotColorPictureManager* RkSpotColorPictureManager::foreground()
{
    static std::atomic<RkSpotColorPictureManager*> theManager{nullptr};
    static QMutex theMutex;
    return createOnce(theManager, theMutex);
}

RkSpotColorPictureManager* RkSpotColorPictureManager::background()
{
    static std::atomic<RkSpotColorPictureManager*> theManager{nullptr};
    static QMutex theMutex;
    return createOnce(theManager, theMutex);
}

void RkSpotColorPictureManager::stash(QPainter* painter, const QImage& image, const QTransform& transform,
                                      bool asSpotColor)
{
    if (image.isNull())
        return;
    QWriteLocker lock(&myLock);
    myParts.insert(painter, CanvasPart{image, transform, asSpotColor});
}

QList<RkSpotColorPictureManager::CanvasPart> RkSpotColorPictureManager::findCanvasParts(QPainter* painter) const
{
    QReadLocker lock(&myLock);
    return myParts.values(painter);
}

void RkSpotColorPictureManager::pop(QPainter* painter, const RkSpotColor& spotColor, double tilt)
{
    for (const CanvasPart& part : findCanvasParts(painter)) {
        if (part.asSpotColor) {
            paintAsSpotColor(painter, spotColor, tilt, part.image, part.transform);
        } else {
            painter->setWorldTransform(part.transform, false);
            painter->drawImage(QPointF(0, 0), part.image);
        }
    }
    drop(painter);
}

void RkSpotColorPictureManager::popInverse(QPainter* painter)
{
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    for (const CanvasPart& part : findCanvasParts(painter)) {
        QImage inverted = part.image.depth() == 32 ? part.image.copy()
                                                   : part.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < inverted.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(inverted.scanLine(y));
            for (int x = 0; x < inverted.width(); ++x)
                line[x] = ~line[x];
        }
        painter->setWorldTransform(part.transform, false);
        painter->drawImage(QPointF(0, 0), inverted);
    }
    drop(painter);
}

void RkSpotColorPictureManager::drop(QPainter* painter)
{
    QWriteLocker lock(&myLock);
    myParts.remove(painter);
}

void RkSpotColorPictureManager::paintAsSpotColor(QPainter* painter, const RkSpotColor& spotColor, double tilt,
                                                 const QImage& image, const QTransform& transform)
{
    auto data = std::make_shared<RenderData>();
    data->spotColor = spotColor;
    data->tilt = tilt;
    data->stencil = image;
    data->rect = QRectF(image.rect());
    data->devicePixelRatio = painter->device() ? int(painter->device()->devicePixelRatio()) : 1;
    data->size = image.size();
    data->isEmbossing = spotColor.value() == SpotColorDigitalEmbossing;
    data->rimOffset = spotColor.isInk()
                          ? 0.0
                          : 4.0 * QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    std::shared_ptr<const RenderData> shared = data;

    painter->save();
    painter->setOpacity(1.0);
    painter->setWorldTransform(transform, false);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    QThreadPool* pool = QThreadPool::globalInstance();
    QFuture<QImage> center = QtConcurrent::run(pool, [shared] { return createCenterCanvas(*shared); });
    if (spotColor.isInk()) {
        QFuture<QImage> topInk = QtConcurrent::run(pool, [shared] { return createTopInkCanvas(*shared); });
        painter->setCompositionMode(QPainter::CompositionMode_SoftLight);
        painter->setOpacity(1.0);
        paintWhenReady(painter, center);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setOpacity((std::abs(tilt - 0.3) + 0.3) * 0.8);
        paintWhenReady(painter, topInk);
    } else {
        QFuture<QImage> topLevel = QtConcurrent::run(pool, [shared] { return createTopLevelCanvas(*shared); });
        QFuture<QImage> bottomRight =
            QtConcurrent::run(pool, [shared] { return createBottomRightCanvas(*shared); });
        paintWhenReady(painter, center);
        paintWhenReady(painter, topLevel);
        paintWhenReady(painter, bottomRight);
    }
    painter->restore();
}

void RkSpotColorPictureManager::paintWhenReady(QPainter* painter, QFuture<QImage> future)
{
    const QImage image = future.resultAt(0);
    painter->drawImage(QPointF(0, 0), image);
}

QImage RkSpotColorPictureManager::createCanvas(const RenderData& data)
{
    QImage canvas(data.size, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(data.devicePixelRatio);
    canvas.fill(Qt::transparent);
    return canvas;
}

void RkSpotColorPictureManager::paintStencilCanvas(QPainter* painter, const RenderData& data, double opacity)
{
    painter->save();
    if (data.isEmbossing)
        painter->setOpacity(opacity);
    painter->drawImage(QPointF(0, 0), data.stencil);
    painter->restore();
}

double RkSpotColorPictureManager::determineLightFactor(const RkSpotColor& spotColor, const RkRectangleVertex& vertex)
{
    switch (vertex.toEnum()) {
    case TopLeft:
        return 107;
    case BottomRight:
        return spotColor.value() == SpotColorDigitalEmbossing ? 50 : 82;
    default:
        return 100;
    }
}

QLinearGradient RkSpotColorPictureManager::createSpotColorGradient(const RkSpotColor& spotColor, double tilt,
                                                                   const QRectF& rect,
                                                                   const RkRectangleVertex& vertex)
{
    QLinearGradient gradient = spotColor.createReflectionGradient(tilt, determineLightFactor(spotColor, vertex));
    double width = rect.width();
    double height = rect.height();
    if (spotColor.value() == SpotColorDigitalEmbossing) {
        width /= 1.5;
        height /= 1.5;
    }
    gradient.setStart(rect.x(), rect.y());
    gradient.setFinalStop(rect.x() + width * (1 + tilt), rect.y() + (1 - tilt / 2) * height / 3);
    return gradient;
}

QImage RkSpotColorPictureManager::createCenterCanvas(const RenderData& data)
{
    QImage canvas = createCanvas(data);
    QPainter painter(&canvas);
    paintStencilCanvas(&painter, data, 0.3 * data.tilt + 0.3);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(data.rect, createSpotColorGradient(data.spotColor, data.tilt, data.rect, NoVertex));
    return canvas;
}

QImage RkSpotColorPictureManager::createTopLevelCanvas(const RenderData& data)
{
    return createRimCanvas(data, int(data.rimOffset), TopLeft);
}

QImage RkSpotColorPictureManager::createBottomRightCanvas(const RenderData& data)
{
    return createRimCanvas(data, int(-data.rimOffset), BottomRight);
}

QImage RkSpotColorPictureManager::createTopInkCanvas(const RenderData& data)
{
    QImage grain = noisePattern().copy();
    QRandomGenerator* random = QRandomGenerator::global();
    QList<QRgb> table;
    table.reserve(256);
    for (int i = 0; i < 256; ++i) {
        const int grey = int(random->generateDouble() * 57 + 100 + std::abs(data.tilt - 0.3) * 40) & 0xff;
        table.append(qRgb(grey, grey, grey));
    }
    grain.setColorTable(table);

    QImage canvas = createCanvas(data);
    QPainter painter(&canvas);
    paintStencilCanvas(&painter, data, 0.3 * data.tilt + 0.3);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(data.rect, QBrush(grain));
    return canvas;
}
