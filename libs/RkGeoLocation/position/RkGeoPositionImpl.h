#pragma once

#include <QSharedData>

#include "RkLatitude.h"
#include "RkLongitude.h"

// The shared state of RkGeoPosition.
class RkGeoPositionImpl : public QSharedData
{
public:
    static constexpr double EARTHRADIUS = 6370.0;     // km
    static constexpr double ARCMINUTELENGTH = 1.852;  // km per arc minute of latitude
    static constexpr double PI = 3.14159265359;
    static constexpr double _2PiR = 111.1774733520461;  // km per degree on a great circle

    RkGeoPositionImpl() = default;
    RkGeoPositionImpl(const RkLatitude& theLatitude, const RkLongitude& theLongitude)
        : longitude(theLongitude), latitude(theLatitude)
    {
    }
    virtual ~RkGeoPositionImpl() = default;

    RkLongitude longitude;
    RkLatitude latitude;
};
