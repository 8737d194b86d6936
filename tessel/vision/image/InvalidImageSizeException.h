#pragma once

#include "base/Failure.h"
#include "vision/image/PlatformImage.h"

namespace tessel::vision::internal::image {

// A host image without pixels; the message asks the host for its size.
class TESSEL_EXPORT InvalidImageSizeException : public tessel::internal::Failure
{
public:
    explicit InvalidImageSizeException(const vision::image::PlatformImage& image)
        : Failure("Creation of image failed. The wrapped image is not valid.  width and height should  be > 0, but "
                  "width was "
                  + std::to_string(image.width()) + ", height was " + std::to_string(image.height()) + ".")
    {
    }
    std::string kindName() const override { return "InvalidImageSizeException"; }
};

} // namespace tessel::vision::internal::image
