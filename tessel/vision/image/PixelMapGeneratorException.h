#pragma once

#include "background/color/ColorValue.h"
#include "base/Failure.h"

namespace tessel::vision::internal::image {

// The last value of a converted pixel map is not valid.
class TESSEL_EXPORT PixelMapGeneratorException : public tessel::internal::Failure
{
public:
    explicit PixelMapGeneratorException(const color::ColorValue& value)
        : Failure("Creation of image failed. Last color value of pixel map " + value.toString() + " is not valid.")
    {
    }
    std::string kindName() const override { return "PixelMapGeneratorException"; }
};

} // namespace tessel::vision::internal::image
