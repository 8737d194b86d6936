#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSize>

#include "RkGPXTrackSelection.h"
#include "RkIntRange.h"

class QPainter;

// Draws the tracks of a selection into map images and fades the map outside
// them. The map projection belongs to the subclass; projectPoint is called
// from pool threads at once and must not change shared state.
class RKGEOLOCATION_EXPORT RkGPXTrackRenderer
{
public:
    enum TrackRenderOption {
        // Colours, widths, dash patterns and display options as configured.
        Normal = 0,
        // The opaque footprint with halo: used as the cropping mask and for hit areas.
        Foreground = 1,
    };

    // Wider worlds than this many copies to each side of the image are not drawn:
    // a projection with a world only a few pixels wide would otherwise draw
    // thousands of copies of every track.
    static constexpr int MAXIMUM_WORLD_COPIES = 32;

    RkGPXTrackRenderer(const RkGPXTrackSelection& selection, const QSize& targetImageSize, double renderingFactor);
    virtual ~RkGPXTrackRenderer();

    virtual QPointF projectPoint(const RkGeoPosition& position) const = 0;

    QSize targetImageSize() const { return myTargetImageSize; }
    double renderingFactor() const { return myRenderingFactor; }
    double scale(double length) const { return length * myRenderingFactor; }

    QImage render(TrackRenderOption option) const;
    QImage renderQuickAndDirty(TrackRenderOption option) const;
    QImage renderForeground() const { return renderQuickAndDirty(Foreground); }
    void renderWith(QPainter& painter, TrackRenderOption option) const;
    // The map faded outside the tracks. An image of another size than the
    // target counts as outside the tracks where the mask does not reach.
    QImage crop(const QImage& image) const;

    QPainterPath createPainterPath(const RkGPXConfiguredTrack& track) const;
    QPainterPath createPainterPath(const RkGPXTrack& track, int smoothingStrength, int smoothingSteps) const;

    void drawTrack(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const;
    void drawLine(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const;
    void drawPolygon(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const;
    void drawPoint(QPainter* painter, const RkGPXConfiguredTrack& track, TrackRenderOption option) const;
    void drawLine(QPainter* painter, const QPainterPath& path, const RkGPXTrackConfiguration& configuration,
                  TrackRenderOption option) const;
    void drawPolygon(QPainter* painter, const QPainterPath& path, const RkGPXTrackConfiguration& configuration,
                     TrackRenderOption option) const;
    void drawPath(QPainter* painter, const QPainterPath& path, const RkGPXTrackConfiguration& configuration,
                  TrackRenderOption option) const;
    void drawArrowHead(QPainter* painter, const QPainterPath& path, const RkGPXTrackConfiguration& configuration,
                       TrackRenderOption option) const;

    QPen solidPenFromTrack(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const;
    QPen penFromTrack(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const;
    QBrush brushFromTrack(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const;
    QColor lineColor(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const;
    QColor fillColor(const RkGPXTrackConfiguration& configuration, TrackRenderOption option) const;
    static QColor adaptColor(const QColor& color, TrackRenderOption option);

    // One world width in target pixels.
    QPointF aroundTheWorldOffset() const;
    // The copies of the world that reach into the painter's device; only the
    // one world when the world is narrower than a pixel.
    RkIntRange visibleShifts(QPainter* painter) const;
    // Direction at the end of the path in degrees (counter-clockwise, 0 at three
    // o'clock): the circular mean of its direction near the end, so that
    // directions on both sides of 0° do not average to the opposite side.
    static double detectAngleOfPath(const QPainterPath& path);
    static QPointF carthesian(double length, double angle);
    static QPointF movePolar(const QPointF& point, double length, double angle);
    // +1 crossing 180° eastward, -1 westward, 0 otherwise.
    static int checkDateLineCrossing(const RkGeoPosition& a, const RkGeoPosition& b);

    void checkDateLineCrossings(int chunk, const QList<RkGeoPositionList>& chunks, const QList<RkIntRange>& ranges,
                                int* crossings) const;
    // Point-count offsets; the caller frees them with delete[].
    QPointF* createDateLineCrossingOffsets(const QList<RkGeoPositionList>& chunks, const QList<int>& chunkIndices,
                                           int pointCount, const QList<RkIntRange>& ranges, bool* found) const;
    void projectPointsPP(int chunk, const QList<RkGeoPositionList>& chunks, const QList<RkIntRange>& ranges,
                         QPointF* points) const;
    static void shiftProjected(const RkIntRange& range, QPointF* points, const QPointF* offsets);
    static void mergeCropping(QImage& target, const QImage& mask, const RkIntRange& rows, const uchar* table);

private:
    template <class Draw>
    void drawAtEveryShift(QPainter* painter, Draw draw) const;

    RkGPXTrackSelection mySelection;
    QSize myTargetImageSize;
    double myRenderingFactor;
};
