#pragma once

#include <vector>

#include "TesselExport.h"
#include "data/media/MediaItem.h"
#include "data/moments/Moment.h"

namespace tessel::clustering {

// Cuts photos into moments where the weighted time-and-space distance of two
// consecutive photos stands out against the distances around it; a gap of
// more than an hour always cuts. Keeps no state between calls.
class TESSEL_EXPORT MomentClusterer
{
public:
    MomentClusterer() = default;

    // Every item lies in exactly one moment; moments and their items in capture order.
    std::vector<data::Moment> cluster(const std::vector<data::MediaItemPtr>& items) const;
};

} // namespace tessel::clustering
