#pragma once

#include <vector>

#include "TesselExport.h"
#include "vision/image/Image.h"
#include "vision/image/PlatformImage.h"

namespace tessel::vision::internal::image {

// Builds images from colour values.
class TESSEL_EXPORT BasicImageFactory
{
public:
    virtual ~BasicImageFactory() = default;
    // The class follows the first element: RGB or GRAY; others and an empty
    // list fail with ImageCreationException.
    ImagePtr create(const std::vector<ColorValue>& colorValues, int32_t width, int32_t height) const;
};

// Adds the building of images from host images.
class TESSEL_EXPORT ImageFactory : public BasicImageFactory
{
public:
    // Copies the host's pixels in one block and converts them: an RGBImage.
    ImagePtr createImage(const vision::image::PlatformImage& platformImage) const;
    std::vector<ImagePtr> createImages(const std::vector<vision::image::PlatformImagePtr>& platformImages) const;
};

} // namespace tessel::vision::internal::image
