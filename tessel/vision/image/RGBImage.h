#pragma once

#include "vision/image/Image.h"

namespace tessel::vision::internal::image {

// An image of RGB values; its histograms are in the model RGB.
class TESSEL_EXPORT RGBImage : public PackedImage
{
public:
    RGBImage(const std::vector<ColorValue>& colorValues, int32_t width, int32_t height)
        : PackedImage(ColorModel::RGB, colorValues, width, height)
    {
    }
    // Packed RGB words (red in bits 0-7).
    RGBImage(std::vector<uint32_t> words, int32_t width, int32_t height)
        : PackedImage(ColorModel::RGB, std::move(words), width, height)
    {
    }
};

} // namespace tessel::vision::internal::image
