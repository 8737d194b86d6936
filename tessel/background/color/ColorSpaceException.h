#pragma once

#include "base/Failure.h"

namespace tessel::vision::internal::color::colorspace {

// An object for which no colour space exists; built from the object's text form.
class TESSEL_EXPORT ColorSpaceException : public tessel::internal::Failure
{
public:
    explicit ColorSpaceException(const std::string& objectText)
        : Failure("There is no colorspace for " + objectText + ".")
    {
    }
    std::string kindName() const override { return "ColorSpaceException"; }
};

} // namespace tessel::vision::internal::color::colorspace
