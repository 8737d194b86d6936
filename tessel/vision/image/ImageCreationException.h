#pragma once

#include "base/Failure.h"

namespace tessel::vision::internal::image {

// A colour space for which no image class exists.
class TESSEL_EXPORT ImageCreationException : public tessel::internal::Failure
{
public:
    explicit ImageCreationException(const std::string& colorSpaceName)
        : Failure("Could not create image since " + colorSpaceName
                  + " is not a supported color space in this factory.")
    {
    }
    std::string kindName() const override { return "ImageCreationException"; }
};

} // namespace tessel::vision::internal::image
