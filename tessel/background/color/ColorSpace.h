#pragma once

#include <vector>

#include "TesselExport.h"
#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color::colorspace {

// The conversions out of one colour model. One shared instance per model.
class TESSEL_EXPORT ColorSpace
{
public:
    ColorModel model() const { return myModel; }
    // Whether this space converts into the target model.
    bool converts(ColorModel target) const;
    // Fails with TypeCast for a value of another model, with
    // ColorSpaceConversionException for a refused target.
    ColorValue convert(ColorModel target, const ColorValue& value) const;
    // Checks the pair before converting any element.
    std::vector<ColorValue> convert(ColorModel target, const std::vector<ColorValue>& values) const;

    static const ColorSpace& of(ColorModel model);

private:
    explicit ColorSpace(ColorModel model) : myModel(model) {}
    ColorModel myModel;
};

} // namespace tessel::vision::internal::color::colorspace
