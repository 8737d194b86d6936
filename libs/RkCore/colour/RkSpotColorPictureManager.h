#pragma once

#include <QFuture>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QMultiMap>
#include <QReadWriteLock>
#include <QTransform>

#include "RkCoreExport.h"
#include "RkRectangleVertex.h"
#include "RkSpotColor.h"
#include "RkSpotColorPictureManagerRenderData.h"

class QPainter;

// Paints content as a spot colour. While a page is painted, items stash their
// spot-colour content per painter; the spot-colour item pops it all at once with
// the foil, embossing or metallic-ink look (or inverted, or plainly).
class RKCORE_EXPORT RkSpotColorPictureManager
{
public:
    struct CanvasPart
    {
        QImage image;
        QTransform transform;
        bool asSpotColor = false;
    };

    RkSpotColorPictureManager();
    virtual ~RkSpotColorPictureManager();

    static RkSpotColorPictureManager* foreground();
    static RkSpotColorPictureManager* background();

    void stash(QPainter* painter, const QImage& image, const QTransform& transform, bool asSpotColor);
    // Most recently stashed first.
    QList<CanvasPart> findCanvasParts(QPainter* painter) const;
    void pop(QPainter* painter, const RkSpotColor& spotColor, double tilt);
    void popInverse(QPainter* painter);
    void drop(QPainter* painter);

    static void paintAsSpotColor(QPainter* painter, const RkSpotColor& spotColor, double tilt, const QImage& image,
                                 const QTransform& transform);
    static void paintWhenReady(QPainter* painter, QFuture<QImage> future);

    static QImage createCanvas(const RkSpotColorPictureManagerRenderData& data);
    static void paintStencilCanvas(QPainter* painter, const RkSpotColorPictureManagerRenderData& data,
                                   double opacity);
    static double determineLightFactor(const RkSpotColor& spotColor, const RkRectangleVertex& vertex);
    static QLinearGradient createSpotColorGradient(const RkSpotColor& spotColor, double tilt, const QRectF& rect,
                                                   const RkRectangleVertex& vertex);

    static QImage createCenterCanvas(const RkSpotColorPictureManagerRenderData& data);
    static QImage createTopLevelCanvas(const RkSpotColorPictureManagerRenderData& data);
    static QImage createBottomRightCanvas(const RkSpotColorPictureManagerRenderData& data);
    static QImage createTopInkCanvas(const RkSpotColorPictureManagerRenderData& data);

private:
    RkSpotColorPictureManager(const RkSpotColorPictureManager&) = delete;
    RkSpotColorPictureManager& operator=(const RkSpotColorPictureManager&) = delete;

    mutable QReadWriteLock myLock;
    QMultiMap<QPainter*, CanvasPart> myParts;
};
