#pragma once

#include <optional>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"

namespace tessel::internal::geo {

// Great-circle distance in km (mean earth radius 6371.0088 km).
TESSEL_EXPORT double haversineDistance(double lat1, double lon1, double lat2, double lon2);
TESSEL_EXPORT double haversineDistance(const data::Coordinate& a, const data::Coordinate& b);
// The geographic centre (mean of the points on the sphere); nothing for an empty list.
TESSEL_EXPORT std::optional<data::Coordinate> centerOf(const std::vector<data::Coordinate>& coordinates);

} // namespace tessel::internal::geo
