#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "data/vision/SaliencyMap.h"

namespace tessel::data {

// Builds saliency maps from raw memory of the host's saliency network.
class TESSEL_EXPORT SaliencyMapFactory
{
public:
    // Copies width * height floats from pixels; fails as an invalid argument
    // for a negative pixel count or missing pixels.
    SaliencyMapPtr create(int32_t width, int32_t height, const float* pixels) const;
};

} // namespace tessel::data
