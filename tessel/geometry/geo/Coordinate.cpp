#include "geometry/geo/Coordinate.h"

#include "base/InvalidArgument.h"
#include "geometry/geo/GeoFunctions.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

namespace {
bool latitudeValid(double lat) { return lat >= -90.0 && lat <= 90.0; }
bool longitudeValid(double lon) { return lon >= -180.0 && lon <= 180.0; }
} // namespace

Coordinate::Coordinate(double lat, double lon) : myLat(lat), myLon(lon)
{
    if (!latitudeValid(lat))
        throw internal::InvalidArgument("Latitude must be between -90 and 90 degrees but was " + doubleText(lat) + ".");
    if (!longitudeValid(lon))
        throw internal::InvalidArgument("Longitude must be between -180 and 180 degrees but was " + doubleText(lon)
                                        + ".");
}

std::optional<Coordinate> Coordinate::createOrNull(std::optional<double> lat, std::optional<double> lon)
{
    if (!lat || !lon || !latitudeValid(*lat) || !longitudeValid(*lon))
        return std::nullopt;
    return Coordinate(*lat, *lon);
}

int32_t Coordinate::hashCode() const
{
    return combine(hashDoubleNumber(myLat), hashDoubleNumber(myLon));
}

std::string Coordinate::toString() const
{
    return "Coordinate(lat=" + doubleText(myLat) + ", lon=" + doubleText(myLon) + ")";
}

std::optional<double> distanceTo(const Coordinate& from, const std::optional<Coordinate>& to)
{
    if (!to)
        return std::nullopt;
    return internal::geo::haversineDistance(from, *to);
}

} // namespace tessel::data
