#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TesselExport.h"

namespace tessel::data {

// A place in degrees, north and east positive; only valid ranges are accepted.
class TESSEL_EXPORT Coordinate
{
public:
    // Fails as an invalid argument outside -90..90 / -180..180 or for NaN.
    Coordinate(double lat, double lon);

    // A coordinate when both are present and in range, nothing otherwise; never fails.
    static std::optional<Coordinate> createOrNull(std::optional<double> lat, std::optional<double> lon);

    double lat() const { return myLat; }
    double lon() const { return myLon; }

    bool operator==(const Coordinate& other) const { return myLat == other.myLat && myLon == other.myLon; }
    int32_t hashCode() const;
    std::string toString() const;

private:
    double myLat;
    double myLon;
};

// Great-circle distance in km, or nothing when the second coordinate is absent.
TESSEL_EXPORT std::optional<double> distanceTo(const Coordinate& from, const std::optional<Coordinate>& to);

} // namespace tessel::data
