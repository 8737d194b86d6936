#include "RkGeoPositionRect.h"

#include <cmath>

RkGeoPositionRect::RkGeoPositionRect(const RkGeoPosition& southWest, const RkGeoPosition& northEast)
    : myLatitudes(southWest.latitude(), northEast.latitude()),
      myLongitudes(southWest.longitude(), northEast.longitude())
{
}

RkGeoPositionRect::RkGeoPositionRect(const RkLatitudeRange& latitudes, const RkLongitudeRange& longitudes)
    : myLatitudes(latitudes), myLongitudes(longitudes)
{
}

RkGeoPositionRect RkGeoPositionRect::spawn(const RkGeoPosition& a, const RkGeoPosition& b)
{
    return RkGeoPositionRect(RkLatitudeRange::spawn(a.latitude(), b.latitude()),
                             RkLongitudeRange::spawn(a.longitude(), b.longitude()));
}

RkGeoPositionRect RkGeoPositionRect::europeanUnion()
{
    return RkGeoPositionRect(RkLatitudeRange(RkLatitude(40.0), RkLatitude(60.0)),
                             RkLongitudeRange(RkLongitude(-10.0), RkLongitude(30.0)));
}

bool RkGeoPositionRect::isNull() const
{
    return east() == west() && north() == south() && east() == RkLongitude(0.0) && north() == RkLatitude(0.0);
}

bool RkGeoPositionRect::operator==(const RkGeoPositionRect& other) const
{
    return south() == other.south() && north() == other.north() && west() == other.west() && east() == other.east();
}

RkGeoPosition RkGeoPositionRect::center() const
{
    return RkGeoPosition((south() + north()) / 2.0, myLongitudes.center());
}

bool RkGeoPositionRect::contains(const RkGeoPosition& position) const
{
    return south() <= position.latitude() && position.latitude() <= north()
        && myLongitudes.contains(position.longitude());
}

bool RkGeoPositionRect::contains(const RkGeoPositionRect& other) const
{
    return myLatitudes.contains(other.south()) && myLatitudes.contains(other.north())
        && myLongitudes.contains(other.myLongitudes);
}

void RkGeoPositionRect::expandTo(const RkGeoPosition& position)
{
    if (!position.isValid())
        return;
    myLatitudes.expandTo(position.latitude());
    myLongitudes.expandTo(position.longitude());
}

void RkGeoPositionRect::expandTo(const RkGeoPositionRect& other)
{
    if (!other.isValid())
        return;
    myLatitudes.expandTo(other.north());
    myLatitudes.expandTo(other.south());
    myLongitudes.expandTo(other.east());
    myLongitudes.expandTo(other.west());
}

RkGeoPositionRect RkGeoPositionRect::operator+(const RkGeoPositionRect& other) const
{
    RkGeoPositionRect sum(*this);
    sum.expandTo(other);
    return sum;
}

void RkGeoPositionRect::blowUp(double degrees)
{
    myLatitudes.blowUp(RkLatitude(degrees));
    myLongitudes.blowUp(RkLongitude(degrees));
}

RkGeoPositionRect RkGeoPositionRect::blownUp(double degrees) const
{
    RkGeoPositionRect copy(*this);
    copy.blowUp(degrees);
    return copy;
}

double RkGeoPositionRect::estimatedSize() const
{
    return myLatitudes.height().decimalDegrees() * myLongitudes.width().decimalDegrees();
}

RkGeoArc RkGeoPositionRect::maxExtension() const
{
    // A plain east - west would make a narrow strip over the date line span
    // almost the whole globe, and maps framed by it would show the world.
    const double height = std::fabs(north().decimalDegrees() - south().decimalDegrees());
    const double width = std::fabs(myLongitudes.span());
    return RkGeoArc(width > height ? width : height);
}

RkGeoPositionRect RkGeoPositionRect::toReasonableSize() const
{
    return isVerySmall() ? blownUp(1.0) : *this;
}

RkGeoPositionRect RkGeoPositionRect::withPadding(double percent) const
{
    if (!isValid() || percent == 0.0)
        return *this;
    const RkGeoArc extension = maxExtension();
    if (extension == RkGeoArc(0.0))
        return blownUp(0.1);
    return blownUp(extension.decimalDegrees() * percent / 100.0);
}

RkGeoPositionRect RkGeoPositionRect::parse(const QUrlQuery& query)
{
    return RkGeoPositionRect(RkLatitudeRange::parse(query), RkLongitudeRange::parse(query));
}

void RkGeoPositionRect::writeTo(QUrlQuery& query) const
{
    myLatitudes.writeTo(query);
    myLongitudes.writeTo(query);
}

QString RkGeoPositionRect::toString(bool humanReadable) const
{
    return myLatitudes.toString(humanReadable) + QStringLiteral(" ; ") + myLongitudes.toString(humanReadable);
}

QDebug operator<<(QDebug debug, const RkGeoPositionRect& rect)
{
    debug << "Lat: " << rect.latitudeRange() << " ; Lon:" << rect.longitudeRange();
    return debug;
}
