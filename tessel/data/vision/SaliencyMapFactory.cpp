#include "data/vision/SaliencyMapFactory.h"

#include "base/InvalidArgument.h"

namespace tessel::data {

SaliencyMapPtr SaliencyMapFactory::create(int32_t width, int32_t height, const float* pixels) const
{
    const int64_t count = static_cast<int64_t>(width) * static_cast<int64_t>(height);
    if (count < 0)
        throw internal::InvalidArgument("Width and height must not give a negative pixel count.");
    if (count > 0 && !pixels)
        throw internal::InvalidArgument("Missing pixel array.");
    std::vector<float> data(pixels, pixels + count);
    return std::make_shared<SaliencyMap>(width, height, std::move(data));
}

} // namespace tessel::data
