#pragma once

#include <QDebug>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "RkAngle.h"
#include "RkCoreExport.h"
#include "RkRectangleVertex.h"

// An axis-aligned rectangle turned about its own centre by a whole-degree angle,
// with the smallest size that resizing must keep. The stored rectangle is the
// unrotated one; the "effective" corners are the turned points the user sees.
// Offsets given to the resize operations are in the rectangle's own, unrotated
// frame; callers holding parent offsets turn them with rotatebackwards() first.
class RKCORE_EXPORT RkRectangle
{
public:
    // Stored in both dimensions when there is no minimum size.
    static constexpr double NO_MINIMUM = 1.7976931348623157e308;

    RkRectangle();
    RkRectangle(const QRectF& rectangle, const RkAngle& rotation);
    RkRectangle(const RkRectangle&) = default;
    RkRectangle& operator=(const RkRectangle&) = default;
    virtual ~RkRectangle();

    bool operator==(const RkRectangle& other) const;
    bool operator!=(const RkRectangle& other) const { return !(*this == other); }

    const QRectF& rectangle() const { return myRectangle; }
    void setRect(const QRectF& rectangle) { myRectangle = rectangle; }
    QSizeF size() const { return myRectangle.size(); }
    const RkAngle& rotation() const { return myRotation; }
    void setRotation(const RkAngle& rotation) { myRotation = rotation; }

    const QSizeF& minimumSize() const { return myMinimumSize; }
    void setMinimumSize(const QSizeF& minimumSize) { myMinimumSize = minimumSize; }
    void setUnlimitedSize();
    bool hasMinimumSize() const;

    void translate(const QPointF& offset) { myRectangle.translate(offset); }
    QPointF center() const;

    QTransform rotationMatrix() const;
    QPointF applyRotation(const QPointF& vector) const;
    QPointF rotatebackwards(const QPointF& vector) const;

    QPointF effectiveTopLeft() const;
    QPointF effectiveTopRight() const;
    QPointF effectiveBottomRight() const;
    QPointF effectiveBottomLeft() const;
    QPointF corner(const RkRectangleVertex& vertex) const;
    QPointF cornerUnrotated(const RkRectangleVertex& vertex) const;
    QPointF cornerInRectangleCoordinates(const RkRectangleVertex& vertex) const;
    QPolygonF polygon() const;
    // Whether the top or bottom edge, rather than a side, is the visually upper one.
    bool topOrBottomFormsUpperEdge() const;

    static double hypothenuse(const QSizeF& size);
    double diagonal() const;
    double minimumDiagonal() const;

    // Moves one unrotated corner to point; the opposite unrotated corner stays.
    void setCorner(const QPointF& point, const RkRectangleVertex& vertex);
    // Moves a corner by offset; the opposite effective corner stays where it is.
    void moveCornerAndAdjustCenter(const RkRectangleVertex& vertex, const QPointF& offset);

    // Each returns true when the whole offset was applied, false when the
    // minimum size cut it short.
    bool resizeTopLeft(const QPointF& offset);
    bool resizeTopRight(const QPointF& offset);
    bool resizeBottomRight(const QPointF& offset);
    bool resizeBottomLeft(const QPointF& offset);
    bool resizeTop(const QPointF& offset);
    bool resizeBottom(const QPointF& offset);
    bool resizeLeft(const QPointF& offset);
    bool resizeRight(const QPointF& offset);
    // The corner resize of a corner vertex; any other vertex changes nothing (true).
    bool moveCorner(const QPointF& offset, const RkRectangleVertex& vertex);
    bool resizeCornerProportional(const QPointF& offset, const RkRectangleVertex& vertex);
    bool resize(const RkRectangleVertex& vertex, const QPointF& offset, bool proportional);
    // Resizes about the fixed centre: the opposite handle moves the other way.
    bool symmetricalResize(const RkRectangleVertex& vertex, const QPointF& offset);

private:
    QPointF effectiveCorner(const QPointF& unrotatedCorner) const;
    void placeCenterAt(const QPointF& centre);

    QRectF myRectangle;
    QSizeF myMinimumSize;
    RkAngle myRotation;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkRectangle& rectangle);
