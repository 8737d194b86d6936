#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/media/MediaItem.h"

namespace tessel::clustering::util {

// Estimates where the user lives: the place that recurs most often among the
// moments of the last year. Stateless.
class TESSEL_EXPORT HomeLocation
{
public:
    // Only events that started less than this before now count (about 365 days).
    static constexpr int64_t span = 31540000000LL;
    static constexpr int32_t cellPrecision = 7;
    // The winning cell needs more located moments than this.
    static constexpr int32_t minimum = 3;

    // The centre of the winning cell's moment centres, or nothing.
    std::optional<data::Coordinate> estimate(const std::vector<data::MediaItemPtr>& items) const;
};

} // namespace tessel::clustering::util
