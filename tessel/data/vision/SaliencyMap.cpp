#include "data/vision/SaliencyMap.h"

#include "base/InvalidArgument.h"

namespace tessel::data {

SaliencyMap::SaliencyMap(int32_t width, int32_t height, std::vector<float> data)
    : myWidth(width), myHeight(height), myData(std::move(data))
{
    const int64_t pixels = static_cast<int64_t>(width) * static_cast<int64_t>(height);
    if (pixels < 0 || static_cast<uint64_t>(pixels) != myData.size())
        throw internal::InvalidArgument("Width and height doesn't match the size of the given pixel array.");
}

geometry::Size size(const SaliencyMap& map)
{
    return geometry::Size(map.width(), map.height());
}

} // namespace tessel::data
