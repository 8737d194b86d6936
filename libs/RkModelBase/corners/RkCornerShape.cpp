#include "RkCornerShape.h"

RkCornerShape::RkCornerShape(RkCornerShapeEnum value) : RkEnumWrapper(value) {}

RkCornerShape::RkCornerShape(const QString& text) : RkEnumWrapper(CornerShapeNone)
{
    myValue = decodeCSV(text);
}

void RkCornerShape::fillTable(Table* table) const
{
    table->insert(QStringLiteral("default"), CornerShapeDefault);
    table->insert(QStringLiteral("square"), CornerShapeDefault);
    table->insert(QStringLiteral("convex"), CornerShapeConvex);
    table->insert(QStringLiteral("concave"), CornerShapeConcave);
    table->insert(QStringLiteral("bevelled"), CornerShapeBevelled);
    table->insert(QStringLiteral("notched"), CornerShapeNotched);
}

QPainterPath RkCornerShape::createPath(const QRectF& square, bool outlineOnly, double inset) const
{
    if (square.width() <= 0 || square.height() <= 0) {
        const QRectF unit(square.topLeft(), QPointF(1, 1));
        return createSquarePath(unit, outlineOnly, inset);
    }
    switch (myValue) {
    case CornerShapeDefault:
        return createSquarePath(square, outlineOnly, inset);
    case CornerShapeConvex:
        return createConvexPath(square, outlineOnly, inset);
    case CornerShapeConcave:
        return createConcavePath(square, outlineOnly, inset);
    case CornerShapeBevelled:
        return createBevelledPath(square, outlineOnly, inset);
    case CornerShapeNotched:
        return createNotchedPath(square, outlineOnly, inset);
    default:
        return QPainterPath();
    }
}

QPainterPath RkCornerShape::createSquarePath(const QRectF& r, bool, double inset) const
{
    double p = r.width() + inset;
    double q = r.height() + inset;
    if (p <= 0 || q <= 0)
        p = q = 1;
    QPainterPath path(QPointF(r.x(), r.y() + q));
    path.lineTo(r.x(), r.y());
    path.lineTo(r.x() + p, r.y());
    return path;
}

QPainterPath RkCornerShape::createConvexPath(const QRectF& r, bool outlineOnly, double inset) const
{
    double w = 2 * (r.width() + inset);
    double h = 2 * (r.height() + inset);
    if (w <= 0 || h <= 0)
        w = h = 1;
    QPainterPath path(QPointF(r.x(), r.y() + h / 2));
    path.arcTo(QRectF(r.x(), r.y(), w, h), 180, -90);
    if (!outlineOnly) {
        path.lineTo(r.x(), r.y());
        path.lineTo(r.x(), r.y() + r.height());
    }
    return path;
}

QPainterPath RkCornerShape::createConcavePath(const QRectF& r, bool outlineOnly, double inset) const
{
    double w = 2 * (r.width() - inset);
    double h = 2 * (r.height() - inset);
    if (w <= 0 || h <= 0)
        w = h = 1;
    const double cx = r.x() + inset;
    const double cy = r.y() + inset;
    QPainterPath path(QPointF(r.x(), cy + h / 2));
    path.arcTo(QRectF(cx - w / 2, cy - h / 2, w, h), 270, 90);
    path.lineTo(cx + w / 2, r.y());
    if (!outlineOnly) {
        path.lineTo(r.x(), r.y());
        path.lineTo(r.x(), r.y() + r.height());
    }
    return path;
}

QPainterPath RkCornerShape::createBevelledPath(const QRectF& r, bool outlineOnly, double inset) const
{
    QPainterPath path(QPointF(r.x(), r.y() + r.height() + inset));
    path.lineTo(r.x() + r.width() + inset, r.y());
    if (!outlineOnly) {
        path.lineTo(r.x(), r.y());
        path.lineTo(r.x(), r.y() + r.height());
    }
    return path;
}

QPainterPath RkCornerShape::createNotchedPath(const QRectF& r, bool outlineOnly, double) const
{
    QPainterPath path;
    if (outlineOnly) {
        path.moveTo(r.x(), r.y() + r.height());
        path.lineTo(r.x() + r.width(), r.y() + r.height());
        path.lineTo(r.x() + r.width(), r.y());
    } else {
        path.addRect(r);
    }
    return path;
}
