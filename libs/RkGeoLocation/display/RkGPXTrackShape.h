#pragma once

#include <QDomElement>
#include <QList>

#include "RkEnumWrapper.h"
#include "RkGPXMarkerShape.h"
#include "RkGPXTrackDisplayOptions.h"
#include "RkGeoLocationExport.h"

enum RkGPXTrackShapeEnum : int {
    GPX_SHAPE_UNKNOWN = 0,
    GPX_SHAPE_POINT = 1,
    GPX_SHAPE_HOP = 2,
    GPX_SHAPE_LINESTRING = 4,
    GPX_SHAPE_POLYGON = 8,
    GPX_SHAPE_AUTO = 256,
};

// How the points of a track are taken: single points, the two ends of a
// flight, a line, the outline of an area, or detected from the points.
class RKGEOLOCATION_EXPORT RkGPXTrackShape : public RkEnumWrapper<RkGPXTrackShapeEnum>
{
public:
    RkGPXTrackShape(RkGPXTrackShapeEnum value = GPX_SHAPE_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkGPXTrackShape(const QString& text);

    void fillTable(Table* table) const override;

    // The child "trackShape"; auto when there is none.
    static RkGPXTrackShape fromXml(const QDomElement& element);
    void toXml(QDomElement& element) const;
    // The shape of a KML Placemark by its geometry child.
    static RkGPXTrackShape decodeKml(const QDomElement& placemark);

    QString humanReadable(const RkGPXMarkerShape& marker) const;
    QString toolTip() const;
    QList<RkGPXTrackShape> possibleShapes() const;
    QList<RkGPXMarkerShape> createMarkerShapes() const;
    RkGPXTrackDisplayOptions availableDisplayOptions() const;
    RkGPXTrackDisplayOptions defaultDisplayOptions() const { return GPX_DISPLAY_STROKE; }
};
