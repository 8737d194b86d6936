#include "geometry/geo/CenterAccumulator.h"

#include <algorithm>
#include <cmath>

namespace tessel::internal::geo {

namespace {
constexpr double theDegreesToRadians = 0.017453292519943295;
constexpr double theRadiansToDegrees = 57.29577951308232;
constexpr double theEarthRadius = 6371.0088;
} // namespace

void CenterAccumulator::add(const data::Coordinate& c)
{
    if (myCount == 0)
        myFirst = c;
    const double phi = c.lat() * theDegreesToRadians;
    const double lambda = c.lon() * theDegreesToRadians;
    myX += std::cos(phi) * theEarthRadius * std::cos(lambda);
    myY += std::cos(phi) * theEarthRadius * std::sin(lambda);
    myZ += std::sin(phi) * theEarthRadius;
    ++myCount;
}

void CenterAccumulator::clear()
{
    *this = CenterAccumulator();
}

std::optional<data::Coordinate> CenterAccumulator::center() const
{
    if (myCount == 0)
        return std::nullopt;
    if (myCount == 1)
        return myFirst;
    const double n = static_cast<double>(myCount);
    const double x = myX / n;
    const double y = myY / n;
    // Rounding may carry the sine a hair beyond 1 or the degrees a hair beyond
    // the valid range; clamp so that the centre is always a valid coordinate.
    const double latitude = std::asin(std::clamp(myZ / n / theEarthRadius, -1.0, 1.0));
    const double longitude = std::atan2(y, x);
    return data::Coordinate(std::clamp(latitude * theRadiansToDegrees, -90.0, 90.0),
                            std::clamp(longitude * theRadiansToDegrees, -180.0, 180.0));
}

} // namespace tessel::internal::geo
