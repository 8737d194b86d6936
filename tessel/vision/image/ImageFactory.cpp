#include "vision/image/ImageFactory.h"

#include <cstring>

#include "vision/image/GRAYImage.h"
#include "vision/image/ImageCreationException.h"
#include "vision/image/InvalidImageSizeException.h"
#include "vision/image/PixelMapGeneratorException.h"
#include "vision/image/RGBImage.h"

namespace tessel::vision::internal::image {

ImagePtr BasicImageFactory::create(const std::vector<ColorValue>& colorValues, int32_t width, int32_t height) const
{
    if (colorValues.empty())
        throw ImageCreationException("null");
    switch (colorValues.front().model()) {
    case ColorModel::RGB: return std::make_shared<RGBImage>(colorValues, width, height);
    case ColorModel::GRAY: return std::make_shared<GRAYImage>(colorValues, width, height);
    case ColorModel::HSL: throw ImageCreationException("HSL");
    case ColorModel::HSV: throw ImageCreationException("HSV");
    case ColorModel::HSV_POLAR: throw ImageCreationException("HSVPolar");
    case ColorModel::LAB: throw ImageCreationException("LAB");
    }
    throw ImageCreationException("null");
}

ImagePtr ImageFactory::createImage(const vision::image::PlatformImage& platformImage) const
{
    const int32_t w = platformImage.width(), h = platformImage.height();
    if (w < 1 || h < 1)
        throw InvalidImageSizeException(platformImage);
    const size_t n = size_t(w) * size_t(h);
    // One block copy out of the host; the host pointer is not kept.
    std::vector<uint32_t> words(n);
    std::memcpy(words.data(), platformImage.getData(), n * 4);
    for (uint32_t& p : words)
        p = ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
    // Every RGB value is valid, so the check of the last value never fails.
    const ColorValue last(ColorModel::RGB, words.back());
    if (!last.isValid())
        throw PixelMapGeneratorException(last);
    return std::make_shared<RGBImage>(std::move(words), w, h);
}

std::vector<ImagePtr> ImageFactory::createImages(const std::vector<vision::image::PlatformImagePtr>& platformImages) const
{
    std::vector<ImagePtr> images;
    images.reserve(platformImages.size());
    for (const auto& image : platformImages)
        images.push_back(createImage(*image));
    return images;
}

} // namespace tessel::vision::internal::image
