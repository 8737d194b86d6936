#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "TesselExport.h"
#include "geometry/Size.h"

namespace tessel::data {

// Per-pixel saliency of a downscaled photo, row by row (x + y * width).
// Compared by identity.
class TESSEL_EXPORT SaliencyMap
{
public:
    // Fails as an invalid argument when width * height differs from the data's length.
    SaliencyMap(int32_t width, int32_t height, std::vector<float> data);

    int32_t width() const { return myWidth; }
    int32_t height() const { return myHeight; }
    const std::vector<float>& data() const { return myData; }

private:
    int32_t myWidth;
    int32_t myHeight;
    std::vector<float> myData;
};

using SaliencyMapPtr = std::shared_ptr<const SaliencyMap>;

// The map's width by height.
TESSEL_EXPORT geometry::Size size(const SaliencyMap& map);

} // namespace tessel::data
