#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

#include "RkGeoPositionRect.h"

// A geographic rectangle fitted onto an image in the Web Mercator projection,
// with conversions between positions and pixels.
class RKGEOLOCATION_EXPORT RkMapProjection
{
public:
    RkMapProjection(const RkGeoPositionRect& rect, const QSize& size);
    virtual ~RkMapProjection() = default;

    void adjustMapData(const RkGeoPositionRect& rect);

    static double latitudeToNormalized(double latitude);
    static double normalizedToLatitude(double y);
    static double longitudeToNormalized(double longitude) { return (longitude + 180.0) / 360.0; }
    static double normalizedToLongitude(double x) { return 360.0 * x - 180.0; }

    QPointF getPixelCoordinateByMapCoordinate(double latitude, double longitude) const;
    QPointF projectate(const RkGeoPosition& position) const;
    RkGeoPosition convert(const QPoint& pixel) const;
    RkGeoPositionRect resultBoundingBox() const;
    double scale() const { return myScale; }

    static bool epsilonEqual(const RkGeoArc& a, const RkGeoArc& b, double epsilon);
    static bool epsilonEqual(const RkGeoPosition& a, const RkGeoPosition& b, double epsilon);

private:
    QSize mySize;
    double mySouth = 0;
    double myNorth = 0;
    double myWest = 0;
    double myEast = 0;
    double myXOffset = 0;
    double myYOffset = 0;
    double myScale = 0;
};
