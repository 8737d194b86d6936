#include "RkGPXTrackRenderer.h"

#include <QDebug>
#include <QPainter>
#include <QPaintDevice>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>

#include "RkConcurrent.h"
#include "RkGPXTrackSmoothing.h"

RkGPXTrackRenderer::RkGPXTrackRenderer(const RkGPXTrackSelection& selection, const QSize& targetImageSize,
                                       double renderingFactor)
    : mySelection(selection), myTargetImageSize(targetImageSize), myRenderingFactor(renderingFactor)
{
}

RkGPXTrackRenderer::~RkGPXTrackRenderer() = default;

QImage RkGPXTrackRenderer::render(TrackRenderOption option) const
{
    QImage image(myTargetImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderWith(painter, option);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage RkGPXTrackRenderer::renderQuickAndDirty(TrackRenderOption option) const
{
    QImage image(myTargetImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderWith(painter, option);
    painter.end();
    return image;
}

void RkGPXTrackRenderer::renderWith(QPainter& painter, TrackRenderOption option) const
{
    const RkGPXConfiguredTrackList tracks = mySelection.tracks();
    for (const RkGPXConfiguredTrack& track : tracks)
        drawTrack(&painter, track, option);
}

void RkGPXTrackRenderer::drawTrack(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const
{
    const RkGPXTrackShape shape = track.effectiveShape();
    if (shape == RkGPXTrackShape(GPX_SHAPE_POINT))
        drawPoint(painter, track, option);
    else if (shape == RkGPXTrackShape(GPX_SHAPE_POLYGON))
        drawPolygon(painter, track, option);
    else
        drawLine(painter, track, option);
}

// ---- paths ----------------------------------------------------------------

QPainterPath RkGPXTrackRenderer::createPainterPath(const RkGPXConfiguredTrack& track) const
{
    const RkGPXTrack gpxTrack = track.track();
    QPainterPath path = createPainterPath(gpxTrack, track.smoothingStrength(), track.smoothingSteps());
    if (track.naturalShape() == RkGPXTrackShape(GPX_SHAPE_LINESTRING)
        && track.effectiveShape() == RkGPXTrackShape(GPX_SHAPE_POLYGON))
        path.closeSubpath();
    const QList<RkGPXTrack> enclaves = gpxTrack.enclaves();
    for (const RkGPXTrack& enclave : enclaves)
        path.addPath(createPainterPath(enclave, track.smoothingStrength(), track.smoothingSteps()));
    return path;
}

QPainterPath RkGPXTrackRenderer::createPainterPath(const RkGPXTrack& track, int smoothingStrength,
                                                   int smoothingSteps) const
{
    // Empty chunks have no first or last position to join with their neighbours.
    QList<RkGeoPositionList> chunks;
    for (const RkGeoPositionList& chunk : track.chunkedPoints())
        if (!chunk.isEmpty())
            chunks.append(chunk);
    if (chunks.isEmpty())
        return QPainterPath();

    QList<int> chunkIndices;
    QList<RkIntRange> ranges;
    qint64 start = 0;
    for (int i = 0; i < chunks.size(); ++i) {
        chunkIndices.append(i);
        ranges.append(RkIntRange(int(start), int(start + chunks.at(i).size() - 1)));
        start += chunks.at(i).size();
    }
    if (start > std::numeric_limits<int>::max()) {
        qWarning() << "track too long to draw:" << start << "points";
        return QPainterPath();
    }
    const int count = int(start);

    bool crossing = false;
    std::unique_ptr<QPointF[]> offsets(createDateLineCrossingOffsets(chunks, chunkIndices, count, ranges, &crossing));
    std::unique_ptr<QPointF[]> points(new QPointF[size_t(count)]);
    QPointF* const projected = points.get();
    RkConcurrent::blockingMap(chunkIndices, [&](int chunk) { projectPointsPP(chunk, chunks, ranges, projected); });
    if (crossing) {
        const QPointF* const shifts = offsets.get();
        RkConcurrent::blockingMap(chunkIndices,
                                  [&](int chunk) { shiftProjected(ranges.at(chunk), projected, shifts); });
    }
    if (smoothingStrength != 100)
        RkGPXTrackSmoothing(projected, count, smoothingStrength / 100.0, smoothingSteps).run();

    QPainterPath path(projected[0]);
    const double threshold = 4.0 * myRenderingFactor;
    QPointF last = projected[0];
    bool added = false;
    for (int k = 1; k < count; ++k) {
        const QPointF& p = projected[k];
        if (std::abs(p.x() - last.x()) + std::abs(p.y() - last.y()) > threshold) {
            path.lineTo(p);
            last = p;
            added = true;
        }
    }
    if (!added)
        return QPainterPath();
    path.lineTo(projected[count - 1]);
    return path;
}

int RkGPXTrackRenderer::checkDateLineCrossing(const RkGeoPosition& a, const RkGeoPosition& b)
{
    const bool aEast = a.isInEasternHemisphere();
    if (aEast == b.isInEasternHemisphere() || a.longitude() == b.longitude() || aEast == a.isEastOf(b))
        return 0;
    return aEast ? 1 : -1;
}

void RkGPXTrackRenderer::checkDateLineCrossings(int chunk, const QList<RkGeoPositionList>& chunks,
                                                const QList<RkIntRange>& ranges, int* crossings) const
{
    const RkGeoPositionList& positions = chunks.at(chunk);
    const int s = ranges.at(chunk).minimum();
    crossings[s] = chunk == 0 ? 0 : checkDateLineCrossing(chunks.at(chunk - 1).last(), positions.first());
    for (int i = 1; i < positions.size(); ++i)
        crossings[s + i] = checkDateLineCrossing(positions.at(i - 1), positions.at(i));
}

QPointF* RkGPXTrackRenderer::createDateLineCrossingOffsets(const QList<RkGeoPositionList>& chunks,
                                                           const QList<int>& chunkIndices, int pointCount,
                                                           const QList<RkIntRange>& ranges, bool* found) const
{
    if (found)
        *found = false;
    std::unique_ptr<int[]> crossings(new int[size_t(pointCount)]());
    int* const values = crossings.get();
    QList<int> indices = chunkIndices;
    RkConcurrent::blockingMap(indices, [&](int chunk) { checkDateLineCrossings(chunk, chunks, ranges, values); });

    const QPointF world = aroundTheWorldOffset();
    QPointF* offsets = new QPointF[size_t(pointCount)];
    int h = 0;
    for (int k = 0; k < pointCount; ++k) {
        if (values[k] != 0) {
            if (found)
                *found = true;
            h += values[k];
        }
        offsets[k] = h * world;
    }
    return offsets;
}

void RkGPXTrackRenderer::projectPointsPP(int chunk, const QList<RkGeoPositionList>& chunks,
                                         const QList<RkIntRange>& ranges, QPointF* points) const
{
    const RkGeoPositionList& positions = chunks.at(chunk);
    const int s = ranges.at(chunk).minimum();
    for (int i = 0; i < positions.size(); ++i)
        points[s + i] = projectPoint(positions.at(i));
}

void RkGPXTrackRenderer::shiftProjected(const RkIntRange& range, QPointF* points, const QPointF* offsets)
{
    for (int k = range.minimum(); k <= range.maximum(); ++k)
        points[k] += offsets[k];
}

// ---- copies of the world -------------------------------------------------

QPointF RkGPXTrackRenderer::aroundTheWorldOffset() const
{
    return projectPoint(RkGeoPosition(0.0, 180.0)) - projectPoint(RkGeoPosition(0.0, -180.0));
}

RkIntRange RkGPXTrackRenderer::visibleShifts(QPainter* painter) const
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const double worldWidth = std::abs(aroundTheWorldOffset().x());
    if (!device || !std::isfinite(worldWidth) || worldWidth < 1.0)
        return RkIntRange(0, 0);
    const int copies = std::min(device->width() / int(std::min(worldWidth, 1e9)), MAXIMUM_WORLD_COPIES);
    return RkIntRange(-copies - 1, copies + 1);
}

template <class Draw>
void RkGPXTrackRenderer::drawAtEveryShift(QPainter* painter, Draw draw) const
{
    const QPointF world = aroundTheWorldOffset();
    const RkIntRange shifts = visibleShifts(painter);
    for (int shift = shifts.minimum(); shift <= shifts.maximum(); ++shift) {
        painter->save();
        painter->translate(shift * world.x(), shift * world.y());
        draw();
        painter->restore();
    }
}

// ---- lines, polygons, points ---------------------------------------------

void RkGPXTrackRenderer::drawLine(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const
{
    const QPainterPath path = createPainterPath(track);
    if (path.isEmpty()) {
        drawPoint(painter, track, option);
        return;
    }
    const RkGPXTrackConfiguration configuration = track.configuration();
    drawAtEveryShift(painter, [&] { drawLine(painter, path, configuration, option); });
}

void RkGPXTrackRenderer::drawPolygon(QPainter* painter, const RkGPXConfiguredTrack& track,
                                     TrackRenderOption option) const
{
    const QPainterPath path = createPainterPath(track);
    if (path.isEmpty()) {
        drawPoint(painter, track, option);
        return;
    }
    const RkGPXTrackConfiguration configuration = track.configuration();
    drawAtEveryShift(painter, [&] { drawPolygon(painter, path, configuration, option); });
}

void RkGPXTrackRenderer::drawLine(QPainter* painter, const QPainterPath& path,
                                  const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    drawPath(painter, path, configuration, option);
    if (configuration.markerShape() == RkGPXMarkerShape(GPX_MARKER_ARROW))
        drawArrowHead(painter, path, configuration, option);
}

void RkGPXTrackRenderer::drawPolygon(QPainter* painter, const QPainterPath& path,
                                     const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    painter->save();
    if (configuration.hasDrawOption(GPX_DISPLAY_FILL) || option == Foreground)
        painter->fillPath(path, brushFromTrack(configuration, option));
    drawPath(painter, path, configuration, option);
    painter->restore();
}

void RkGPXTrackRenderer::drawPath(QPainter* painter, const QPainterPath& path,
                                  const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    painter->save();
    painter->setPen(penFromTrack(configuration, option));
    if (configuration.hasDrawOption(GPX_DISPLAY_STROKE) || option == Foreground)
        painter->drawPath(path);
    painter->restore();
}

void RkGPXTrackRenderer::drawArrowHead(QPainter* painter, const QPainterPath& path,
                                       const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    if (path.elementCount() == 0)
        return;
    const double angle = detectAngleOfPath(path);
    const QPointF end = path.elementAt(path.elementCount() - 1);
    const QPointF start = path.elementAt(0);
    const double distance = QLineF(start, end).length();
    const double length = scale(std::clamp(distance * 0.5, 10.0, 100.0));
    painter->save();
    painter->setPen(solidPenFromTrack(configuration, option));
    painter->drawLine(QLineF(end, movePolar(end, length, angle + 30.0)));
    painter->drawLine(QLineF(end, movePolar(end, length, angle - 30.0)));
    painter->restore();
}

void RkGPXTrackRenderer::drawPoint(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const
{
    const RkGPXTrackConfiguration configuration = track.configuration();
    const bool stroke = configuration.hasDrawOption(GPX_DISPLAY_STROKE);
    const bool fill = configuration.hasDrawOption(GPX_DISPLAY_FILL);
    QPen pen;
    QBrush brush;
    if (option == Foreground || (stroke && fill)) {
        pen = penFromTrack(configuration, option);
        brush = brushFromTrack(configuration, option);
    } else if (fill) {
        pen = QPen(QColor(Qt::transparent));
        brush = brushFromTrack(configuration, option);
    } else if (stroke) {
        pen = penFromTrack(configuration, option);
        brush = QBrush(QColor(Qt::transparent), Qt::SolidPattern);
    } else {
        return;
    }
    const RkGeoPositionList points = track.drawingPoints();
    if (points.isEmpty())
        return;
    const double radius = scale(track.lineWidth().value(RkDistanceUnit(UNIT_PIXEL)));
    const QPointF center = projectPoint(points.first());
    const RkGPXMarkerShape marker = configuration.markerShape();
    drawAtEveryShift(painter, [&] {
        painter->setPen(pen);
        painter->setBrush(brush);
        marker.draw(painter, center, radius, radius);
    });
}

// ---- geometry --------------------------------------------------------------

double RkGPXTrackRenderer::detectAngleOfPath(const QPainterPath& path)
{
    double sine = 0.0;
    double cosine = 0.0;
    for (const double percent : {0.95, 0.96, 0.97, 0.98, 0.99}) {
        const double radians = qDegreesToRadians(path.angleAtPercent(percent));
        sine += std::sin(radians);
        cosine += std::cos(radians);
    }
    if (std::abs(sine) < 1e-12 && std::abs(cosine) < 1e-12)
        return 0.0;  // directions that cancel out have no mean; any barb direction is as good
    double degrees = qRadiansToDegrees(std::atan2(sine, cosine));
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

QPointF RkGPXTrackRenderer::carthesian(double length, double angle)
{
    const double radians = (180.0 - angle) * M_PI / 180.0;
    return QPointF(length * std::cos(radians), length * std::sin(radians));
}

QPointF RkGPXTrackRenderer::movePolar(const QPointF& point, double length, double angle)
{
    return point + carthesian(length, angle);
}

// ---- pens and colours ------------------------------------------------------

QColor RkGPXTrackRenderer::adaptColor(const QColor& color, TrackRenderOption option)
{
    if (option != Foreground)
        return color;
    QColor opaque = color;
    opaque.setAlpha(255);
    return opaque;
}

QColor RkGPXTrackRenderer::lineColor(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    return adaptColor(configuration.lineColor(), option);
}

QColor RkGPXTrackRenderer::fillColor(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    return adaptColor(configuration.fillColor(), option);
}

QPen RkGPXTrackRenderer::solidPenFromTrack(const RkGPXTrackConfiguration& configuration,
                                           TrackRenderOption option) const
{
    const RkDistanceUnit internal(UNIT_PIXEL);
    double width = configuration.lineWidth().value(internal);
    if (option == Foreground)
        width += configuration.haloWidth().value(internal);
    return QPen(QBrush(lineColor(configuration, option), Qt::SolidPattern), scale(width), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

QPen RkGPXTrackRenderer::penFromTrack(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const
{
    QPen pen = solidPenFromTrack(configuration, option);
    if (option == Normal)
        configuration.penStyle().modifyPen(pen);
    return pen;
}

QBrush RkGPXTrackRenderer::brushFromTrack(const RkGPXTrackConfiguration& configuration,
                                          TrackRenderOption option) const
{
    return QBrush(fillColor(configuration, option), Qt::SolidPattern);
}

// ---- cropping --------------------------------------------------------------

QImage RkGPXTrackRenderer::crop(const QImage& image) const
{
    const int opacity = std::clamp(mySelection.effectiveCroppingOpacity(), 0, 255);
    if (opacity == 255 || image.isNull())
        return image;
    if (image.size() != myTargetImageSize)
        qWarning() << "cropping an image of" << image.size() << "with a mask of" << myTargetImageSize;

    const QImage mask = render(Foreground);
    QImage target = image.convertToFormat(QImage::Format_ARGB32);
    target.bits();  // detached here, so that the bands below only write pixels

    uchar table[256];
    for (int m = 0; m < 256; ++m)
        table[m] = uchar(std::clamp(opacity + m * (255 - opacity) / 255, opacity, 255));

    QList<RkIntRange> bands = RkIntRange::rowsOfImage(target).splitEvenlyForCpuCores();
    RkConcurrent::blockingMap(bands, [&](const RkIntRange& rows) { mergeCropping(target, mask, rows, table); });
    return target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void RkGPXTrackRenderer::mergeCropping(QImage& target, const QImage& mask, const RkIntRange& rows, const uchar* table)
{
    const int width = target.width();
    const int maskWidth = std::min(width, mask.width());
    for (int y = rows.minimum(); y <= rows.maximum(); ++y) {
        // constScanLine does not detach (the caller did), so bands on other threads
        // never touch the image's shared bookkeeping.
        QRgb* line = reinterpret_cast<QRgb*>(const_cast<uchar*>(target.constScanLine(y)));
        const QRgb* maskLine = y < mask.height() ? reinterpret_cast<const QRgb*>(mask.constScanLine(y)) : nullptr;
        const int covered = maskLine ? maskWidth : 0;
        for (int x = 0; x < covered; ++x)
            line[x] = (line[x] & 0x00ffffffu) | (QRgb(table[qAlpha(maskLine[x])]) << 24);
        for (int x = covered; x < width; ++x)
            line[x] = (line[x] & 0x00ffffffu) | (QRgb(table[0]) << 24);
    }
}
