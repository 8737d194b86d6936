#pragma once

#include "base/Failure.h"
#include "background/color/ColorModel.h"

namespace tessel::vision::internal::color::colorspace {

// A conversion between two models that the colour spaces refuse.
class TESSEL_EXPORT ColorSpaceConversionException : public tessel::internal::Failure
{
public:
    ColorSpaceConversionException(vision::color::ColorModel from, vision::color::ColorModel to)
        : Failure("Conversion from color model " + vision::color::toString(from) + " to color model "
                  + vision::color::toString(to) + " is not allowed.")
    {
    }
    std::string kindName() const override { return "ColorSpaceConversionException"; }
};

} // namespace tessel::vision::internal::color::colorspace
