#pragma once

#include <QColor>
#include <QDomElement>
#include <QIcon>
#include <QImage>
#include <QList>

#include "RkEnumWrapper.h"
#include "RkGeoLocationExport.h"

class QPainter;

enum RkGPXMarkerShapeEnum : int {
    GPX_MARKER_UNKNOWN = 0,
    GPX_MARKER_DISK = 1,
    GPX_MARKER_CIRCLE = 2,
    GPX_MARKER_X = 8,
    GPX_MARKER_BLOCK = 16,
    GPX_MARKER_RECT = 32,
    GPX_MARKER_RHOMBUS = 64,
    GPX_MARKER_STAR6 = 128,
    GPX_MARKER_STAR9 = 256,
    GPX_MARKER_STAR12 = 512,
    GPX_MARKER_ARROW = 1024,
};

// The symbol of a point track, or the arrow head at the end of a line string.
class RKGEOLOCATION_EXPORT RkGPXMarkerShape : public RkEnumWrapper<RkGPXMarkerShapeEnum>
{
public:
    RkGPXMarkerShape(RkGPXMarkerShapeEnum value = GPX_MARKER_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkGPXMarkerShape(const QString& text);

    void fillTable(Table* table) const override;

    // The child "markerShape"; disk when there is none.
    static RkGPXMarkerShape fromXml(const QDomElement& element);
    void toXml(QDomElement& element) const;

    static const QList<RkGPXMarkerShape>& allPointShapes();
    static const QList<RkGPXMarkerShape>& allLineStringShapes();

    // Half sizes in painter units. Shapes other than disk and block draw with a
    // thin pen and grow by part of the caller's pen width.
    void draw(QPainter* painter, const QPointF& center, double halfWidth, double halfHeight) const;
    QImage createImage(const QSize& size, int margin, const QColor& stroke, const QColor& fill) const;
    QIcon createIcon(const QColor& stroke, const QColor& fill) const;

    static QRectF targetRect(const QPointF& center, double halfWidth, double halfHeight);
    void configurePainter(QPainter* painter) const;
    void drawShape(QPainter* painter, const QRectF& rect) const;
    static void drawBlock(QPainter* painter, const QRectF& rect);
    static void drawRhombus(QPainter* painter, const QRectF& rect);
    static void drawX(QPainter* painter, const QRectF& rect);
    static void drawStar(QPainter* painter, const QRectF& rect, int points, double innerRatio);

private:
    bool usesCallersPen() const { return matches(GPX_MARKER_DISK) || matches(GPX_MARKER_BLOCK); }
};
