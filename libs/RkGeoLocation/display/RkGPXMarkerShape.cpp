#include "RkGPXMarkerShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

#include "RkEnumXml.h"

RkGPXMarkerShape::RkGPXMarkerShape(const QString& text) : RkEnumWrapper(GPX_MARKER_UNKNOWN)
{
    setValue(text);
}

void RkGPXMarkerShape::fillTable(Table* table) const
{
    table->insert(QStringLiteral("unknown"), GPX_MARKER_UNKNOWN);
    table->insert(QStringLiteral("disk"), GPX_MARKER_DISK);
    table->insert(QStringLiteral("rect"), GPX_MARKER_RECT);
    table->insert(QStringLiteral("circle"), GPX_MARKER_CIRCLE);
    table->insert(QStringLiteral("x"), GPX_MARKER_X);
    table->insert(QStringLiteral("block"), GPX_MARKER_BLOCK);
    table->insert(QStringLiteral("rhombus"), GPX_MARKER_RHOMBUS);
    table->insert(QStringLiteral("star6"), GPX_MARKER_STAR6);
    table->insert(QStringLiteral("star9"), GPX_MARKER_STAR9);
    table->insert(QStringLiteral("star12"), GPX_MARKER_STAR12);
    table->insert(QStringLiteral("arrow"), GPX_MARKER_ARROW);
}

RkGPXMarkerShape RkGPXMarkerShape::fromXml(const QDomElement& element)
{
    const QDomElement child = element.firstChildElement(QStringLiteral("markerShape"));
    return child.isNull() ? RkGPXMarkerShape(GPX_MARKER_DISK) : RkGPXMarkerShape(child.text());
}

void RkGPXMarkerShape::toXml(QDomElement& element) const
{
    // 0 has the keyword "unknown" but is written as an empty list.
    RkEnumXml::appendTextChild(element, QStringLiteral("markerShape"), isNull() ? QString() : encodeCSV());
}

const QList<RkGPXMarkerShape>& RkGPXMarkerShape::allPointShapes()
{
    static const QList<RkGPXMarkerShape> shapes{GPX_MARKER_DISK,  GPX_MARKER_CIRCLE, GPX_MARKER_STAR6,
                                                GPX_MARKER_STAR9, GPX_MARKER_STAR12, GPX_MARKER_X,
                                                GPX_MARKER_BLOCK, GPX_MARKER_RECT,   GPX_MARKER_RHOMBUS};
    return shapes;
}

const QList<RkGPXMarkerShape>& RkGPXMarkerShape::allLineStringShapes()
{
    static const QList<RkGPXMarkerShape> shapes{GPX_MARKER_UNKNOWN, GPX_MARKER_ARROW};
    return shapes;
}

QRectF RkGPXMarkerShape::targetRect(const QPointF& center, double halfWidth, double halfHeight)
{
    return QRectF(QPointF(center.x() - halfWidth, center.y() - halfHeight),
                  QPointF(center.x() + halfWidth, center.y() + halfHeight));
}

void RkGPXMarkerShape::configurePainter(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (usesCallersPen())
        return;
    QPen pen = painter->pen();
    if (pen.width() < 10) {
        pen.setWidth(1);
        pen.setCosmetic(true);
    } else {
        pen.setWidth(pen.width() / 5);
    }
    painter->setPen(pen);
}

void RkGPXMarkerShape::draw(QPainter* painter, const QPointF& center, double halfWidth, double halfHeight) const
{
    if (!usesCallersPen()) {
        const double grow = 0.4 * painter->pen().width();
        halfWidth += grow;
        halfHeight += grow;
    }
    const QRectF rect = targetRect(center, halfWidth, halfHeight);
    painter->save();
    configurePainter(painter);
    drawShape(painter, rect);
    painter->restore();
}

void RkGPXMarkerShape::drawShape(QPainter* painter, const QRectF& rect) const
{
    switch (int(value())) {
    case GPX_MARKER_RHOMBUS: drawRhombus(painter, rect); break;
    case GPX_MARKER_BLOCK:
    case GPX_MARKER_RECT: drawBlock(painter, rect); break;
    case GPX_MARKER_X: drawX(painter, rect); break;
    case GPX_MARKER_STAR6: drawStar(painter, rect, 6, 0.5); break;
    case GPX_MARKER_STAR9: drawStar(painter, rect, 9, 0.3); break;
    case GPX_MARKER_STAR12: drawStar(painter, rect, 12, 0.7); break;
    default: painter->drawEllipse(rect); break;
    }
}

void RkGPXMarkerShape::drawBlock(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, painter->brush());
    painter->drawRects(&rect, 1);
}

namespace {
void fillAndStroke(QPainter* painter, const QPainterPath& path)
{
    painter->fillPath(path, painter->brush());
    painter->strokePath(path, painter->pen());
}
} // namespace

void RkGPXMarkerShape::drawRhombus(QPainter* painter, const QRectF& rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPainterPath path(QPointF(x + w / 2, y));
    path.lineTo(x, y + h / 2);
    path.lineTo(x + w / 2, y + h);
    path.lineTo(x + w, y + h / 2);
    path.lineTo(x + w / 2, y);
    fillAndStroke(painter, path);
}

void RkGPXMarkerShape::drawX(QPainter* painter, const QRectF& rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const double dx = std::trunc(w / 5), dy = std::trunc(h / 5);
    const double cx = x + w / 2, cy = y + h / 2;
    const double a = w / 5, b = h / 5;
    QPainterPath path(QPointF(x + dx, y));
    const QPointF rest[] = {{x, y + dy},           {cx - a, cy},         {x, y + h - dy},
                            {x + dx, y + h},       {cx, cy + b},         {x + w - dx, y + h},
                            {x + w, y + h - dy},   {cx + a, cy},         {x + w, y + dy},
                            {x + w - dx, y},       {cx, cy - b},         {x + dx, y}};
    for (const QPointF& point : rest)
        path.lineTo(point);
    fillAndStroke(painter, path);
}

void RkGPXMarkerShape::drawStar(QPainter* painter, const QRectF& rect, int points, double innerRatio)
{
    const QPointF c = rect.center();
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = i * M_PI / points;
        const double factor = i % 2 == 0 ? innerRatio : 1.0;
        polygon << QPointF(c.x() + factor * rx * std::sin(angle), c.y() + factor * ry * std::cos(angle));
    }
    if (!polygon.isEmpty())
        polygon << polygon.first();
    painter->drawPolygon(polygon, Qt::WindingFill);
}

QImage RkGPXMarkerShape::createImage(const QSize& size, int margin, const QColor& stroke, const QColor& fill) const
{
    QImage image(size + QSize(margin, margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(margin / 2, margin / 2);
    painter.setPen(QPen(QBrush(stroke), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    const double halfWidth = std::round(size.width() / 2.0);
    const double halfHeight = std::round(size.height() / 2.0);
    draw(&painter, QPointF(halfWidth, halfHeight), halfWidth, halfHeight);
    return image;
}

QIcon RkGPXMarkerShape::createIcon(const QColor& stroke, const QColor& fill) const
{
    if (isNull() || matches(GPX_MARKER_ARROW))
        return QIcon();
    return QIcon(QPixmap::fromImage(createImage(QSize(20, 20), 12, stroke, fill)));
}
