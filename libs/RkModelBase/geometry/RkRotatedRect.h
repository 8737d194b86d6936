#pragma once

#include <QDebug>
#include <QDomElement>
#include <QPolygonF>
#include <QRectF>

#include "RkAngle.h"
#include "RkAreaIntersect.h"
#include "RkMirrorRule.h"
#include "RkModelBaseExport.h"
#include "RkRelativePinAnchorPoint.h"

// An axis-parallel rectangle turned clockwise about its centre: the geometry of
// every page element, in page units or in fractions of the page.
class RKMODELBASE_EXPORT RkRotatedRect
{
public:
    RkRotatedRect() = default;
    RkRotatedRect(const QRectF& rect, const RkAngle& angle = RkAngle(0)) : myRect(rect), myRotationCW(angle) {}
    RkRotatedRect(const QPointF& topLeft, const QSizeF& size) : myRect(topLeft, size) {}
    // The mirrored copy of a rectangle held in fractions of the page.
    RkRotatedRect(const RkRotatedRect& source, const RkMirrorRule& rule);
    RkRotatedRect(const RkRotatedRect&) = default;
    RkRotatedRect& operator=(const RkRotatedRect&) = default;

    static RkRotatedRect fromXml(const QDomNamedNodeMap& attributes);
    void toXml(QDomElement& element) const;

    QRectF rectF() const { return myRect; }
    QSizeF size() const { return myRect.size(); }
    RkAngle rotationCW() const { return myRotationCW; }
    bool isValid() const;
    bool isPoint() const { return myRect.width() <= 1 && myRect.height() <= 1; }
    static bool hasExtension(const QSizeF& size);
    double coveredArea() const { return myRect.width() * myRect.height(); }
    QPolygonF toPolygon() const;
    QRectF boundingRect() const;
    RkRotatedRect translated(const QPointF& offset) const;
    QPointF definePointUnrotated(const RkRelativePinAnchorPoint& anchor) const;
    QPointF definePointRotated(const RkRelativePinAnchorPoint& anchor) const;
    static QPointF stretchPoint(const QRectF& from, const QRectF& to, const QPointF& p);
    static double measureDistance(const QPointF& a, const QPointF& b);
    RkRotatedRect stretchedRect2Rect(const QRectF& from, const QRectF& to, const QSizeF& minimumSize) const;
    RkAreaIntersect intersects(const RkRotatedRect& other) const;
    static RkAreaIntersect intersectionForRects(const QRectF& first, const QRectF& second);
    static RkAreaIntersect intersectionForPolygons(const QPolygonF& first, const QPolygonF& second);

    bool operator==(const RkRotatedRect& other) const;
    bool operator!=(const RkRotatedRect& other) const { return !(*this == other); }
    bool fuzzyIsEqual(const RkRotatedRect& other) const;

    void setRectF(const QRectF& rect) { myRect = rect; }
    void setSize(const QSizeF& size) { myRect.setSize(size); }
    void setTopLeft(const QPointF& topLeft) { myRect.setTopLeft(topLeft); }
    void moveTop(double y) { myRect.moveTop(y); }
    void moveLeft(double x) { myRect.moveLeft(x); }
    void translate(const QPointF& offset) { myRect.translate(offset); }
    void moveCenter(const QPointF& centre);
    void setRotationCW(const RkAngle& angle) { myRotationCW = angle; }
    void rotateBy(const RkAngle& delta) { myRotationCW = RkAngle(myRotationCW.degrees() + delta.degrees()); }
    void resizeToAspectRatio(double ratio);
    // Page units to fractions of the page; a size with a negative or missing
    // side, or without any extent, changes nothing.
    void normalize(const QSizeF& pageSize);
    void denormalize(const QSizeF& pageSize);
    void fixedV1Denormalize(const QSizeF& pageSize);

private:
    QRectF myRect;
    RkAngle myRotationCW;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkRotatedRect& rect);
