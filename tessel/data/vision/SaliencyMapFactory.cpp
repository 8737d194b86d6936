#include "data/vision/SaliencyMapFactory.h"

#include <limits>
#include <string>

#include "base/InvalidArgument.h"

namespace tessel::data {

SaliencyMapPtr SaliencyMapFactory::create(int32_t width, int32_t height, const float* pixels) const
{
    const int64_t count = static_cast<int64_t>(width) * static_cast<int64_t>(height);
    if (count < 0)
        throw internal::InvalidArgument("Width and height must not give a negative pixel count.");
    // A map is indexed with 32-bit positions: a product beyond that range
    // would read past any buffer the host can hand over.
    if (count > std::numeric_limits<int32_t>::max())
        throw internal::InvalidArgument("Width and height give " + std::to_string(count)
                                        + " pixels, more than a saliency map can hold.");
    if (count > 0 && !pixels)
        throw internal::InvalidArgument("Missing pixel array.");
    std::vector<float> data(pixels, pixels + count);
    return std::make_shared<SaliencyMap>(width, height, std::move(data));
}

} // namespace tessel::data
