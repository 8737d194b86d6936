#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "data/vision/SaliencyMap.h"

namespace tessel::layout::crop::internal {

// A writable copy of a saliency map, to clear or mark cells.
class TESSEL_EXPORT MutableSaliencyMap
{
public:
    // Fails as an invalid argument when width * height differs from the number of values.
    MutableSaliencyMap(int32_t width, int32_t height, std::vector<float> values);

    int32_t width() const { return myWidth; }
    int32_t height() const { return myHeight; }
    const std::vector<float>& values() const { return myValues; }

    // Sets every cell of the rectangle that lies inside the map.
    void fill(int32_t left, int32_t top, int32_t width, int32_t height, float value);
    tessel::data::SaliencyMap toSaliencyMap() const;

private:
    int32_t myWidth;
    int32_t myHeight;
    std::vector<float> myValues;
};

} // namespace tessel::layout::crop::internal
