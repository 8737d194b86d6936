#include "RkMapProjection.h"

#include <cmath>
#include <numbers>

RkMapProjection::RkMapProjection(const RkGeoPositionRect& rect, const QSize& size) : mySize(size)
{
    adjustMapData(rect);
}

double RkMapProjection::latitudeToNormalized(double latitude)
{
    return std::log(std::tan((90.0 - latitude) * std::numbers::pi / 360.0)) / (2.0 * std::numbers::pi) + 0.5;
}

double RkMapProjection::normalizedToLatitude(double y)
{
    return 90.0 - 360.0 * std::atan(std::exp((y - 0.5) * 2.0 * std::numbers::pi)) / std::numbers::pi;
}

void RkMapProjection::adjustMapData(const RkGeoPositionRect& rect)
{
    double west = rect.west().decimalDegrees();
    double east = rect.east().decimalDegrees();
    double south = rect.south().decimalDegrees();
    double north = rect.north().decimalDegrees();
    if (east < west)
        east += 360.0;
    double span = east - west;
    const double normalizedWidth = span / 360.0;
    const double ys = latitudeToNormalized(south);
    const double yn = latitudeToNormalized(north);
    const double mapRatio = normalizedWidth / (ys - yn);
    const double imageRatio = double(mySize.width()) / double(mySize.height());
    if (imageRatio >= mapRatio) {
        const double pad = (imageRatio * span / mapRatio - span) * 0.5;
        west -= pad;
        east += pad;
        span = east - west;
    } else {
        const double u = (normalizedWidth / imageRatio - (ys - yn)) * 0.5;
        south = normalizedToLatitude(ys + u);
        north = normalizedToLatitude(yn - u);
    }
    mySouth = south;
    myNorth = north;
    myWest = west;
    myEast = east;
    myScale = double(qint64(mySize.width()) * 360) / span;
    myXOffset = longitudeToNormalized(west) * myScale;
    myYOffset = latitudeToNormalized(north) * myScale;
}

QPointF RkMapProjection::getPixelCoordinateByMapCoordinate(double latitude, double longitude) const
{
    const double x = myScale * longitudeToNormalized(longitude) - myXOffset;
    const double y = latitudeToNormalized(latitude) * myScale - myYOffset;
    return QPointF(std::trunc(x), std::trunc(y));
}

QPointF RkMapProjection::projectate(const RkGeoPosition& position) const
{
    return getPixelCoordinateByMapCoordinate(position.latitude().decimalDegrees(),
                                             position.longitude().decimalDegrees());
}

RkGeoPosition RkMapProjection::convert(const QPoint& pixel) const
{
    return RkGeoPosition(normalizedToLatitude((pixel.y() + myYOffset) / myScale),
                         normalizedToLongitude((pixel.x() + myXOffset) / myScale));
}

RkGeoPositionRect RkMapProjection::resultBoundingBox() const
{
    return RkGeoPositionRect(
        RkLatitudeRange(RkLatitude::safeLatitude(mySouth), RkLatitude::safeLatitude(myNorth)),
        RkLongitudeRange(RkLongitude::safeLongitude(myWest), RkLongitude::safeLongitude(myEast)));
}

bool RkMapProjection::epsilonEqual(const RkGeoArc& a, const RkGeoArc& b, double epsilon)
{
    const double x = a.decimalDegrees(), y = b.decimalDegrees();
    return x <= y + epsilon && x >= y - epsilon;
}

bool RkMapProjection::epsilonEqual(const RkGeoPosition& a, const RkGeoPosition& b, double epsilon)
{
    return epsilonEqual(a.longitude(), b.longitude(), epsilon) && epsilonEqual(a.latitude(), b.latitude(), epsilon);
}
