#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TesselExport.h"

namespace tessel::vision::internal::util {

// Turns packed 0xAARRGGBB pixels into red, green, blue floats (alpha dropped).
class TESSEL_EXPORT RGBPixelExpander
{
public:
    static const RGBPixelExpander& instance();

    static constexpr int32_t redShift = 16;
    static constexpr int32_t greenShift = 8;
    static constexpr int32_t channelMask = 255;
    static constexpr float channelMaximum = 255.0f;
    static constexpr int32_t channels = 3;

    // Whole numbers 0..255.
    std::vector<float> expand(const std::vector<int32_t>& pixels) const;
    // c / 255 * (maximum - minimum) + minimum.
    std::vector<float> expand(const std::vector<int32_t>& pixels, float minimum, float maximum) const;
    // (c / 255 - mean) / deviation, per channel.
    std::vector<float> expand(const std::vector<int32_t>& pixels, float redMean, float redDeviation, float greenMean,
                              float greenDeviation, float blueMean, float blueDeviation) const;
};

} // namespace tessel::vision::internal::util
