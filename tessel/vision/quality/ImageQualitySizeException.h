#pragma once

#include <cstdint>
#include <string>

#include "base/Failure.h"

namespace tessel::vision::quality::ai {

// A large photo analysed, or supplied, at less than 1000 pixels on its shorter edge.
class TESSEL_EXPORT ImageQualitySizeException : public tessel::internal::Failure
{
public:
    ImageQualitySizeException(int32_t width, int32_t height)
        : Failure("Image should be evaluated with 1000px at the shorter edge to get valid information! Actual image "
                  "size is "
                  + std::to_string(width) + "x" + std::to_string(height)),
          myWidth(width), myHeight(height)
    {
    }
    std::string kindName() const override { return "ImageQualitySizeException"; }
    int32_t width() const { return myWidth; }
    int32_t height() const { return myHeight; }

private:
    int32_t myWidth;
    int32_t myHeight;
};

} // namespace tessel::vision::quality::ai
