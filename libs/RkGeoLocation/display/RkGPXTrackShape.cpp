#include "RkGPXTrackShape.h"

#include <QCoreApplication>

#include "RkEnumXml.h"

RkGPXTrackShape::RkGPXTrackShape(const QString& text) : RkEnumWrapper(GPX_SHAPE_UNKNOWN)
{
    setValue(text);
}

void RkGPXTrackShape::fillTable(Table* table) const
{
    table->insert(QStringLiteral("point"), GPX_SHAPE_POINT);
    table->insert(QStringLiteral("linestring"), GPX_SHAPE_LINESTRING);
    table->insert(QStringLiteral("polygon"), GPX_SHAPE_POLYGON);
    table->insert(QStringLiteral("hop"), GPX_SHAPE_HOP);
    table->insert(QStringLiteral("auto"), GPX_SHAPE_AUTO);
    table->insert(QStringLiteral("unknown"), GPX_SHAPE_UNKNOWN);
}

RkGPXTrackShape RkGPXTrackShape::fromXml(const QDomElement& element)
{
    const QDomElement child = element.firstChildElement(QStringLiteral("trackShape"));
    return child.isNull() ? RkGPXTrackShape(GPX_SHAPE_AUTO) : RkGPXTrackShape(child.text());
}

void RkGPXTrackShape::toXml(QDomElement& element) const
{
    RkEnumXml::appendTextChild(element, QStringLiteral("trackShape"), isNull() ? QString() : encodeCSV());
}

RkGPXTrackShape RkGPXTrackShape::decodeKml(const QDomElement& placemark)
{
    if (!placemark.firstChildElement(QStringLiteral("Polygon")).isNull())
        return GPX_SHAPE_POLYGON;
    if (!placemark.firstChildElement(QStringLiteral("LineString")).isNull())
        return GPX_SHAPE_LINESTRING;
    if (!placemark.firstChildElement(QStringLiteral("Point")).isNull())
        return GPX_SHAPE_POINT;
    const QDomElement shape = placemark.firstChildElement(QStringLiteral("shape"));
    if (!shape.isNull())
        return RkGPXTrackShape(shape.text());
    return GPX_SHAPE_AUTO;
}

QString RkGPXTrackShape::humanReadable(const RkGPXMarkerShape& marker) const
{
    switch (int(value())) {
    case GPX_SHAPE_POINT: return QCoreApplication::translate("RkGPXTrackShape", "Punkt");
    case GPX_SHAPE_LINESTRING:
        return marker.matches(GPX_MARKER_ARROW) ? QCoreApplication::translate("RkGPXTrackShape", "Pfeil")
                                                : QCoreApplication::translate("RkGPXTrackShape", "Strecke");
    case GPX_SHAPE_POLYGON: return QCoreApplication::translate("RkGPXTrackShape", "Fläche");
    case GPX_SHAPE_HOP: return QCoreApplication::translate("RkGPXTrackShape", "Fluglinie");
    case GPX_SHAPE_AUTO: return QCoreApplication::translate("RkGPXTrackShape", "Automatisch erkannt");
    case GPX_SHAPE_UNKNOWN: return QCoreApplication::translate("RkGPXTrackShape", "unbekannt");
    default: return QString();
    }
}

QString RkGPXTrackShape::toolTip() const
{
    switch (int(value())) {
    case GPX_SHAPE_POINT:
        return QCoreApplication::translate("RkGPXTrackShape",
                                           "Ein Punkt kann als verschiedene vorgefertigte Formen gezeichnet werden.");
    case GPX_SHAPE_LINESTRING:
        return QCoreApplication::translate("RkGPXTrackShape", "Alle Punkte werden zu einer Strecke verbunden.");
    case GPX_SHAPE_POLYGON:
        return QCoreApplication::translate("RkGPXTrackShape",
                                           "Alle Punkte werden als Außenlinie einer Fläche betrachtet.");
    case GPX_SHAPE_HOP:
        return QCoreApplication::translate("RkGPXTrackShape", "Die beiden Punkt werden als Fluglinie betrachtet.");
    case GPX_SHAPE_AUTO: return QCoreApplication::translate("RkGPXTrackShape", "Die Form wird automatisch erkannt.");
    case GPX_SHAPE_UNKNOWN: return QCoreApplication::translate("RkGPXTrackShape", "Wir wissen die Form nicht.");
    default: return QString();
    }
}

QList<RkGPXTrackShape> RkGPXTrackShape::possibleShapes() const
{
    switch (int(value())) {
    case GPX_SHAPE_POINT: return {GPX_SHAPE_POINT};
    case GPX_SHAPE_HOP: return {GPX_SHAPE_HOP};
    case GPX_SHAPE_LINESTRING: return {GPX_SHAPE_POLYGON, GPX_SHAPE_LINESTRING};
    case GPX_SHAPE_POLYGON: return {GPX_SHAPE_POINT, GPX_SHAPE_POLYGON};
    default: return {};
    }
}

QList<RkGPXMarkerShape> RkGPXTrackShape::createMarkerShapes() const
{
    switch (int(value())) {
    case GPX_SHAPE_POINT: return RkGPXMarkerShape::allPointShapes();
    case GPX_SHAPE_LINESTRING: return RkGPXMarkerShape::allLineStringShapes();
    default: return {GPX_MARKER_UNKNOWN};
    }
}

RkGPXTrackDisplayOptions RkGPXTrackShape::availableDisplayOptions() const
{
    switch (int(value())) {
    case GPX_SHAPE_POINT: return RkGPXTrackDisplayOptions(GPX_DISPLAY_STROKE | GPX_DISPLAY_FILL | GPX_DISPLAY_EXTRA);
    case GPX_SHAPE_HOP: return RkGPXTrackDisplayOptions(GPX_DISPLAY_STROKE | GPX_DISPLAY_EXTRA);
    case GPX_SHAPE_LINESTRING: return RkGPXTrackDisplayOptions(GPX_DISPLAY_STROKE);
    case GPX_SHAPE_POLYGON: return RkGPXTrackDisplayOptions(GPX_DISPLAY_STROKE | GPX_DISPLAY_FILL);
    default: return RkGPXTrackDisplayOptions(GPX_DISPLAY_NONE);
    }
}
