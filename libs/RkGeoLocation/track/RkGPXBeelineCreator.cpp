#include "RkGPXBeelineCreator.h"

#include <QCoreApplication>
#include <cmath>

#include "RkLongitudeRange.h"

RkGPXTrack RkGPXBeelineCreator::createBeeline(const QString& name) const
{
    return RkGPXTrack(name, QCoreApplication::translate("RkGPXBeelineCreator", "Fluglinie"),
                      {RkGPXTrackSegment(positions2trackPoints(createPoints()))}, GPX_SHAPE_LINESTRING);
}

RkGeoPositionList RkGPXBeelineCreator::createPoints() const
{
    RkGeoPositionList points{myStart};
    points.append(createIntermediatePoints());
    points.append(myEnd);
    return points;
}

QList<RkGPXTrackPoint> RkGPXBeelineCreator::positions2trackPoints(const RkGeoPositionList& positions)
{
    QList<RkGPXTrackPoint> points;
    points.reserve(positions.size());
    for (const RkGeoPosition& position : positions)
        points.append(RkGPXTrackPoint(position, 0, QDateTime::currentDateTime(), QString()));
    return points;
}

RkLongitude RkGPXBeelineCreator::findLogicalCenterLongitude() const
{
    const RkLongitudeRange range = RkLongitudeRange::spawn(myStart.longitude(), myEnd.longitude());
    double west = range.west().decimalDegrees();
    double east = range.east().decimalDegrees();
    if (range.crossesDateLine())
        east += 360.0;
    double center = (west + east) / 2.0;
    if (center > 180.0)
        center -= 360.0;
    return RkLongitude(center);
}

RkGeoPosition RkGPXBeelineCreator::estimateOptimalLatitude(const RkLongitude& longitude) const
{
    RkGeoPosition north(RkLatitude(80.0), longitude);
    RkGeoPosition south(RkLatitude(-80.0), longitude);
    for (int i = 0; i < 20; ++i) {
        const double sumNorth = myStart.distance(north) + myEnd.distance(north);
        const double sumSouth = myStart.distance(south) + myEnd.distance(south);
        const RkGeoPosition middle = (north + south) / 2.0;
        if (sumSouth > sumNorth)
            south = middle;
        else
            north = middle;
    }
    return (north + south) / 2.0;
}

RkGeoPosition RkGPXBeelineCreator::sphericalMidpoint() const
{
    auto vector = [](const RkGeoPosition& p, double v[3]) {
        const double phi = p.latitude().radians();
        const double lambda = p.longitude().radians();
        v[0] = std::cos(phi) * std::cos(lambda);
        v[1] = std::cos(phi) * std::sin(lambda);
        v[2] = std::sin(phi);
    };
    double a[3], b[3];
    vector(myStart, a);
    vector(myEnd, b);
    const double x = a[0] + b[0], y = a[1] + b[1], z = a[2] + b[2];
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length < 1e-12)
        return RkGeoPosition();  // opposite points: no single great circle
    return RkGeoPosition(RkLatitude(RkGeoArc::fromRadians(std::asin(z / length))),
                         RkLongitude(RkGeoArc::fromRadians(std::atan2(y, x))));
}

RkGeoPositionList RkGPXBeelineCreator::intermediatePoints(int depth) const
{
    if (myStart.distance(myEnd) < 200.0 || myStart.longitude() == myEnd.longitude() || depth >= MAXIMUM_DEPTH)
        return RkGeoPositionList();
    RkGeoPosition middle = estimateOptimalLatitude(findLogicalCenterLongitude());
    if (std::fabs(middle.latitude().decimalDegrees()) > 79.99) {
        const RkGeoPosition spherical = sphericalMidpoint();
        if (!spherical.isValid())
            return RkGeoPositionList();
        middle = spherical;
    }
    RkGeoPositionList points = RkGPXBeelineCreator(myStart, middle).intermediatePoints(depth + 1);
    points.append(middle);
    points.append(RkGPXBeelineCreator(middle, myEnd).intermediatePoints(depth + 1));
    return points;
}
