#include "RkRectangle.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "RkMath.h"

namespace {
// The framework's fuzzy equality of doubles: relative, or absolute when one side is 0.
bool fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return qFuzzyIsNull(a - b);
    return qFuzzyCompare(a, b);
}

bool fuzzyEqual(const QPointF& a, const QPointF& b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y());
}

bool fuzzyEqual(const QSizeF& a, const QSizeF& b)
{
    return fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

bool isNoMinimum(double value)
{
    return fuzzyEqual(value, RkRectangle::NO_MINIMUM);
}

// The offset of one edge, cut so that the side keeps its minimum length. The far
// edge (right, bottom) lengthens the side as it moves on, the near edge shortens it.
double limitedEdgeOffset(double offset, double length, double minimum, bool farEdge)
{
    if (isNoMinimum(minimum))
        return offset;
    if (farEdge)
        return minimum > length + offset ? minimum - length : offset;
    return minimum > length - offset ? length - minimum : offset;
}

QPointF limitedCornerOffset(const QSizeF& size, const QSizeF& minimum, const QPointF& offset, bool rightEdge,
                            bool bottomEdge)
{
    return QPointF(limitedEdgeOffset(offset.x(), size.width(), minimum.width(), rightEdge),
                   limitedEdgeOffset(offset.y(), size.height(), minimum.height(), bottomEdge));
}
} // namespace

RkRectangle::RkRectangle() : myMinimumSize(NO_MINIMUM, NO_MINIMUM) {}

RkRectangle::RkRectangle(const QRectF& rectangle, const RkAngle& rotation)
    : myRectangle(rectangle), myMinimumSize(NO_MINIMUM, NO_MINIMUM), myRotation(rotation)
{
}

RkRectangle::~RkRectangle() = default;

bool RkRectangle::operator==(const RkRectangle& other) const
{
    return fuzzyEqual(myRectangle.topLeft(), other.myRectangle.topLeft())
        && fuzzyEqual(myRectangle.size(), other.myRectangle.size())
        && fuzzyEqual(myMinimumSize, other.myMinimumSize) && myRotation == other.myRotation;
}

void RkRectangle::setUnlimitedSize()
{
    myMinimumSize = QSizeF(NO_MINIMUM, NO_MINIMUM);
}

bool RkRectangle::hasMinimumSize() const
{
    return !isNoMinimum(myMinimumSize.width()) || !isNoMinimum(myMinimumSize.height());
}

QPointF RkRectangle::center() const
{
    return QPointF(myRectangle.x() + myRectangle.width() / 2, myRectangle.y() + myRectangle.height() / 2);
}

QTransform RkRectangle::rotationMatrix() const
{
    QTransform transform;
    transform.rotate(myRotation.degrees(), Qt::ZAxis);
    return transform;
}

QPointF RkRectangle::applyRotation(const QPointF& vector) const
{
    if (vector.isNull())
        return vector;
    return myRotation.rotatePoint(vector, QPointF());
}

QPointF RkRectangle::rotatebackwards(const QPointF& vector) const
{
    if (vector.isNull())
        return vector;
    return (-myRotation).rotatePoint(vector, QPointF());
}

QPointF RkRectangle::effectiveCorner(const QPointF& unrotatedCorner) const
{
    const QPointF c = center();
    return c + applyRotation(unrotatedCorner - c);
}

QPointF RkRectangle::effectiveTopLeft() const
{
    return effectiveCorner(myRectangle.topLeft());
}

QPointF RkRectangle::effectiveTopRight() const
{
    return effectiveCorner(QPointF(myRectangle.x() + myRectangle.width(), myRectangle.y()));
}

QPointF RkRectangle::effectiveBottomRight() const
{
    return effectiveCorner(QPointF(myRectangle.x() + myRectangle.width(), myRectangle.y() + myRectangle.height()));
}

QPointF RkRectangle::effectiveBottomLeft() const
{
    return effectiveCorner(QPointF(myRectangle.x(), myRectangle.y() + myRectangle.height()));
}

QPointF RkRectangle::corner(const RkRectangleVertex& vertex) const
{
    switch (vertex.toEnum()) {
    case TopLeft:
        return effectiveTopLeft();
    case TopRight:
        return effectiveTopRight();
    case BottomRight:
        return effectiveBottomRight();
    case BottomLeft:
        return effectiveBottomLeft();
    default:
        qWarning("default case branch should never be executed !");
        return QPointF();
    }
}

QPointF RkRectangle::cornerUnrotated(const RkRectangleVertex& vertex) const
{
    const double x = myRectangle.x();
    const double y = myRectangle.y();
    const double w = myRectangle.width();
    const double h = myRectangle.height();
    switch (vertex.toEnum()) {
    case TopLeft:
        return QPointF(x, y);
    case TopRight:
        return QPointF(x + w, y);
    case BottomRight:
        return QPointF(x + w, y + h);
    case BottomLeft:
        return QPointF(x, y + h);
    default:
        qWarning("const, default case branch should never be executed !");
        return QPointF();
    }
}

QPointF RkRectangle::cornerInRectangleCoordinates(const RkRectangleVertex& vertex) const
{
    const double halfWidth = myRectangle.width() / 2;
    const double halfHeight = myRectangle.height() / 2;
    switch (vertex.toEnum()) {
    case TopLeft:
        return QPointF(-halfWidth, -halfHeight);
    case Top:
        return QPointF(0, -halfHeight);
    case TopRight:
        return QPointF(halfWidth, -halfHeight);
    case Right:
        return QPointF(halfWidth, 0);
    case BottomRight:
        return QPointF(halfWidth, halfHeight);
    case Bottom:
        return QPointF(0, halfHeight);
    case BottomLeft:
        return QPointF(-halfWidth, halfHeight);
    case Left:
        return QPointF(-halfWidth, 0);
    default:
        return QPointF();
    }
}

QPolygonF RkRectangle::polygon() const
{
    const double w = myRectangle.width();
    const double h = myRectangle.height();
    if (w <= 0 || h <= 0)
        return QPolygonF();
    const QPointF c = center();
    // Turn about the origin first, then move to the centre.
    const QTransform transform = rotationMatrix() * QTransform::fromTranslate(c.x(), c.y());
    return transform.map(QPolygonF(QRectF(-w / 2, -h / 2, w, h)));
}

bool RkRectangle::topOrBottomFormsUpperEdge() const
{
    return !myRotation.isInTiltedRange();
}

double RkRectangle::hypothenuse(const QSizeF& size)
{
    return std::sqrt(size.width() * size.width() + size.height() * size.height());
}

double RkRectangle::diagonal() const
{
    return hypothenuse(size());
}

double RkRectangle::minimumDiagonal() const
{
    if (!hasMinimumSize())
        return NO_MINIMUM;
    return hypothenuse(myMinimumSize);
}

void RkRectangle::setCorner(const QPointF& point, const RkRectangleVertex& vertex)
{
    QRectF& r = myRectangle;
    switch (vertex.toEnum()) {
    case TopLeft:
        r.setWidth(r.width() - (point.x() - r.x()));
        r.setHeight(r.height() - (point.y() - r.y()));
        r.moveTo(point);
        break;
    case TopRight:
        r.setWidth(point.x() - r.x());
        r.setHeight(r.height() - (point.y() - r.y()));
        r.moveTop(point.y());
        break;
    case BottomRight:
        r.setWidth(point.x() - r.x());
        r.setHeight(point.y() - r.y());
        break;
    case BottomLeft:
        r.setWidth(r.width() - (point.x() - r.x()));
        r.moveLeft(point.x());
        r.setHeight(point.y() - r.y());
        break;
    default:
        qWarning("default case branch should never be executed !");
        break;
    }
}

void RkRectangle::placeCenterAt(const QPointF& centre)
{
    myRectangle.moveTo(centre.x() - myRectangle.width() / 2, centre.y() - myRectangle.height() / 2);
}

void RkRectangle::moveCornerAndAdjustCenter(const RkRectangleVertex& vertex, const QPointF& offset)
{
    const QPointF c = center();
    const QPointF turned = rotationMatrix().map(offset);
    myRectangle.moveTo(-myRectangle.width() / 2, -myRectangle.height() / 2);
    setCorner(cornerUnrotated(vertex) + offset, vertex);
    // The corner moved by offset in the rectangle's frame, so the centre moves
    // by half of it, turned into the parent frame.
    placeCenterAt(c + turned / 2);
}

bool RkRectangle::resizeTopLeft(const QPointF& offset)
{
    const QPointF d = limitedCornerOffset(myRectangle.size(), myMinimumSize, offset, false, false);
    moveCornerAndAdjustCenter(TopLeft, d);
    return fuzzyEqual(d, offset);
}

bool RkRectangle::resizeTopRight(const QPointF& offset)
{
    const QPointF d = limitedCornerOffset(myRectangle.size(), myMinimumSize, offset, true, false);
    moveCornerAndAdjustCenter(TopRight, d);
    return fuzzyEqual(d, offset);
}

bool RkRectangle::resizeBottomRight(const QPointF& offset)
{
    const QPointF d = limitedCornerOffset(myRectangle.size(), myMinimumSize, offset, true, true);
    moveCornerAndAdjustCenter(BottomRight, d);
    return fuzzyEqual(d, offset);
}

bool RkRectangle::resizeBottomLeft(const QPointF& offset)
{
    const QPointF d = limitedCornerOffset(myRectangle.size(), myMinimumSize, offset, false, true);
    moveCornerAndAdjustCenter(BottomLeft, d);
    return fuzzyEqual(d, offset);
}

bool RkRectangle::resizeTop(const QPointF& offset)
{
    return resizeTopLeft(QPointF(0, offset.y()));
}

bool RkRectangle::resizeBottom(const QPointF& offset)
{
    return resizeBottomLeft(QPointF(0, offset.y()));
}

bool RkRectangle::resizeLeft(const QPointF& offset)
{
    return resizeBottomLeft(QPointF(offset.x(), 0));
}

bool RkRectangle::resizeRight(const QPointF& offset)
{
    return resizeBottomRight(QPointF(offset.x(), 0));
}

bool RkRectangle::moveCorner(const QPointF& offset, const RkRectangleVertex& vertex)
{
    switch (vertex.toEnum()) {
    case TopLeft:
        return resizeTopLeft(offset);
    case TopRight:
        return resizeTopRight(offset);
    case BottomRight:
        return resizeBottomRight(offset);
    case BottomLeft:
        return resizeBottomLeft(offset);
    default:
        return true;
    }
}

bool RkRectangle::resizeCornerProportional(const QPointF& offset, const RkRectangleVertex& vertex)
{
    const QPointF c = center();
    const QPointF v = cornerInRectangleCoordinates(vertex);
    const QPointF n = RkMath::normalize(v);
    // Distance of the dragged corner from the centre along the diagonal; the
    // part of the offset across the diagonal is dropped.
    const double requested = RkMath::dotProduct(n, v + offset);
    double l = requested;
    if (hasMinimumSize())
        l = std::max(minimumDiagonal() - diagonal() / 2, l);
    setCorner(c + n * l, vertex);
    placeCenterAt(c + rotationMatrix().map(n * l - v) / 2);
    return l == requested;
}

bool RkRectangle::resize(const RkRectangleVertex& vertex, const QPointF& offset, bool proportional)
{
    switch (vertex.toEnum()) {
    case Top:
        return resizeTop(offset);
    case Right:
        return resizeRight(offset);
    case Bottom:
        return resizeBottom(offset);
    case Left:
        return resizeLeft(offset);
    case TopLeft:
    case TopRight:
    case BottomRight:
    case BottomLeft:
        return proportional ? resizeCornerProportional(offset, vertex) : moveCorner(offset, vertex);
    default:
        return true;
    }
}

bool RkRectangle::symmetricalResize(const RkRectangleVertex& vertex, const QPointF& offset)
{
    const QPointF c = center();
    const bool result = resize(vertex, offset * 2, true);
    placeCenterAt(c);
    return result;
}

QDebug operator<<(QDebug debug, const RkRectangle& rectangle)
{
    debug << "topleft=" << rectangle.effectiveTopLeft() << "size =" << rectangle.size();
    return debug;
}
