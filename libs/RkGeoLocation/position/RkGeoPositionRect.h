#pragma once

#include "RkGeoPosition.h"
#include "RkLatitudeRange.h"
#include "RkLongitudeRange.h"

// An area of the earth: south to north, and west to east, possibly across the
// date line. The default rectangle is unset (720 on every side).
class RKGEOLOCATION_EXPORT RkGeoPositionRect
{
public:
    RkGeoPositionRect() = default;
    // The south-west and the north-east corner, used as given.
    RkGeoPositionRect(const RkGeoPosition& southWest, const RkGeoPosition& northEast);
    RkGeoPositionRect(const RkLatitudeRange& latitudes, const RkLongitudeRange& longitudes);
    virtual ~RkGeoPositionRect() = default;

    // From any two opposite corners, over the shorter arc of longitude.
    static RkGeoPositionRect spawn(const RkGeoPosition& a, const RkGeoPosition& b);
    static RkGeoPositionRect europeanUnion();
    bool isDefault() const { return *this == europeanUnion(); }
    bool isNull() const;
    bool isValid() const { return myLongitudes.isValid() && myLatitudes.isValid(); }
    bool operator==(const RkGeoPositionRect& other) const;
    bool operator!=(const RkGeoPositionRect& other) const { return !(*this == other); }

    RkLatitudeRange latitudeRange() const { return myLatitudes; }
    RkLongitudeRange longitudeRange() const { return myLongitudes; }
    RkLatitude north() const { return myLatitudes.north(); }
    RkLatitude south() const { return myLatitudes.south(); }
    RkLongitude east() const { return myLongitudes.east(); }
    RkLongitude west() const { return myLongitudes.west(); }
    RkGeoPosition northWest() const { return RkGeoPosition(north(), west()); }
    RkGeoPosition southEast() const { return RkGeoPosition(south(), east()); }
    RkGeoPosition center() const;

    bool contains(const RkGeoPosition& position) const;
    bool contains(const RkGeoPositionRect& other) const;
    void expandTo(const RkGeoPosition& position);
    void expandTo(const RkGeoPositionRect& other);
    RkGeoPositionRect operator+(const RkGeoPositionRect& other) const;
    void blowUp(double degrees);
    RkGeoPositionRect blownUp(double degrees) const;

    // Square degrees, by plain differences.
    double estimatedSize() const;
    // The longer side in degrees; the east-west side counts what the rectangle
    // really spans, also across the date line.
    RkGeoArc maxExtension() const;
    bool isVerySmall() const { return maxExtension() < RkGeoArc(1.0); }
    RkGeoPositionRect toReasonableSize() const;
    RkGeoPositionRect withPadding(double percent) const;

    static RkGeoPositionRect parse(const QUrlQuery& query);
    void writeTo(QUrlQuery& query) const;
    QString toString(bool humanReadable) const;

private:
    RkLatitudeRange myLatitudes;
    RkLongitudeRange myLongitudes;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkGeoPositionRect& rect);
