#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "data/media/MediaItem.h"

namespace tessel::clustering::internal {

// An event is relevant when it holds enough large photos taken at enough
// distinct instants.
class TESSEL_EXPORT RelevantEventClassifier
{
public:
    static constexpr int32_t minimumCount = 40;
    static constexpr int64_t burstInterval = 2000;
    static constexpr int32_t minimumExtent = 1600;

    // Sorted by time (stable) and cut where consecutive photos lie more than 2000 ms apart.
    std::vector<std::vector<data::MediaItemPtr>> clusterByTimeInterval(
        const std::vector<data::MediaItemPtr>& items) const;
    // At least 40 qualifying photos (larger than 1600 pixels after zoom
    // correction, no screenshots) in at least 40 bursts.
    bool classify(const std::vector<data::MediaItemPtr>& items) const;
};

} // namespace tessel::clustering::internal
