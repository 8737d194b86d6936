#include "geometry/geo/GeoFunctions.h"

#include <algorithm>
#include <cmath>

#include "geometry/geo/CenterAccumulator.h"

namespace tessel::internal::geo {

namespace {
constexpr double theDegreesToRadians = 0.017453292519943295;
constexpr double theEarthDiameter = 12742.0176;
} // namespace

double haversineDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double sinLat = std::sin((lat2 - lat1) * theDegreesToRadians * 0.5);
    const double sinLon = std::sin((lon2 - lon1) * theDegreesToRadians * 0.5);
    const double a = sinLat * sinLat;
    const double b = sinLon * sinLon;
    const double h = a + std::cos(lat1 * theDegreesToRadians) * std::cos(lat2 * theDegreesToRadians) * b;
    return std::asin(std::sqrt(h)) * theEarthDiameter;
}

double haversineDistance(const data::Coordinate& a, const data::Coordinate& b)
{
    return haversineDistance(a.lat(), a.lon(), b.lat(), b.lon());
}

std::optional<data::Coordinate> centerOf(const std::vector<data::Coordinate>& coordinates)
{
    CenterAccumulator accumulator;
    for (const data::Coordinate& c : coordinates)
        accumulator.add(c);
    return accumulator.center();
}

} // namespace tessel::internal::geo
