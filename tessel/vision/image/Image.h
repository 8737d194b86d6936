#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "TesselExport.h"
#include "vision/image/Histogram.h"

namespace tessel::vision::internal::image {

// An engine image: one colour value per pixel, row by row.
class TESSEL_EXPORT Image
{
public:
    virtual ~Image();

    virtual std::vector<ColorValue> colorValues() const = 0;
    virtual int32_t height() const = 0;
    virtual int32_t width() const = 0;
    // Keys in order of first occurrence, row by row.
    virtual Histogram getHistogram() const = 0;
    // Element x + y * width: x beyond the row reads into the next row;
    // fails with IndexOutOfRange outside the image.
    virtual ColorValue getPixel(int32_t x, int32_t y) const = 0;
    std::vector<ColorValue> getPixels() const { return colorValues(); }
};

using ImagePtr = std::shared_ptr<const Image>;

// The shared body of the RGB and grey images: the packed 32-bit word of each
// pixel and the model they belong to.
class TESSEL_EXPORT PackedImage : public Image
{
public:
    std::vector<ColorValue> colorValues() const override;
    int32_t height() const override { return myHeight; }
    int32_t width() const override { return myWidth; }
    Histogram getHistogram() const override;
    ColorValue getPixel(int32_t x, int32_t y) const override;
    const std::vector<uint32_t>& words() const { return myWords; }

protected:
    // Fail as an invalid argument when the count is not width x height.
    PackedImage(ColorModel model, const std::vector<ColorValue>& colorValues, int32_t width, int32_t height);
    PackedImage(ColorModel model, std::vector<uint32_t> words, int32_t width, int32_t height);

private:
    ColorModel myModel;
    std::vector<uint32_t> myWords;
    int32_t myWidth;
    int32_t myHeight;
};

} // namespace tessel::vision::internal::image
