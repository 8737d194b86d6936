#pragma once

#include "TesselExport.h"
#include "data/vision/SaliencyMap.h"
#include "data/vision/SaliencyRegion.h"

namespace tessel::internal {

// Derives the salient region of a saliency map.
class TESSEL_EXPORT SaliencyRegionExtractor
{
public:
    // A pixel is salient for the box at this value or above.
    static constexpr float saliencyThreshold = 0.6f;
    // Values are scaled by this for the profiles ...
    static constexpr float scale = 255.0f;
    // ... and count there at this scaled value or above.
    static constexpr int32_t integerSaliencyThreshold = 153;

    SaliencyRegionExtractor() = default;

    // Nothing when the salient pixels do not span at least two rows and two columns.
    data::SaliencyRegionPtr extract(const data::SaliencyMap& map) const;
};

} // namespace tessel::internal
