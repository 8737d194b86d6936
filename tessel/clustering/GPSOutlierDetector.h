#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/media/MediaItem.h"

namespace tessel::internal::geo {

// Media id value to the item's coordinate, absent without one or for an outlier.
using CoordinateTable = std::unordered_map<std::string, std::optional<data::Coordinate>>;

// Removes GPS positions that would need implausibly fast travel.
class TESSEL_EXPORT GPSOutlierDetector
{
public:
    explicit GPSOutlierDetector(int32_t maxSpeedKmh) : myMaxSpeedKmh(maxSpeedKmh) {}

    int32_t maxSpeedKmh() const { return myMaxSpeedKmh; }
    CoordinateTable filterOutliers(const std::vector<data::MediaItemPtr>& items) const;

private:
    int32_t myMaxSpeedKmh;
};

} // namespace tessel::internal::geo
