#include "cropping/MutableSaliencyMap.h"

#include <algorithm>

#include "base/InvalidArgument.h"

namespace tessel::layout::crop::internal {

MutableSaliencyMap::MutableSaliencyMap(int32_t width, int32_t height, std::vector<float> values)
    : myWidth(width), myHeight(height), myValues(std::move(values))
{
    if (int64_t(width) * int64_t(height) != int64_t(myValues.size()) || width < 0 || height < 0)
        throw tessel::internal::InvalidArgument("Width and height doesn't match the size of the given pixel array.");
}

void MutableSaliencyMap::fill(int32_t left, int32_t top, int32_t width, int32_t height, float value)
{
    const int64_t x0 = std::max<int64_t>(left, 0), y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(int64_t(left) + width, myWidth);
    const int64_t y1 = std::min<int64_t>(int64_t(top) + height, myHeight);
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x)
            myValues[size_t(x + y * myWidth)] = value;
}

tessel::data::SaliencyMap MutableSaliencyMap::toSaliencyMap() const
{
    return tessel::data::SaliencyMap(myWidth, myHeight, myValues);
}

} // namespace tessel::layout::crop::internal
