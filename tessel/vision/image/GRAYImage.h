#pragma once

#include "vision/image/Image.h"

namespace tessel::vision::internal::image {

// An image of grey values; its histograms are in the model GRAY.
class TESSEL_EXPORT GRAYImage : public PackedImage
{
public:
    GRAYImage(const std::vector<ColorValue>& colorValues, int32_t width, int32_t height)
        : PackedImage(ColorModel::GRAY, colorValues, width, height)
    {
    }
};

} // namespace tessel::vision::internal::image
