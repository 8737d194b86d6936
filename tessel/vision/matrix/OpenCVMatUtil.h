#pragma once

#include "TesselExport.h"
#include "vision/image/PlatformImage.h"
#include "vision/matrix/OpenCVMatNative.h"

namespace tessel::vision::opencv {

// Makes host matrices, and turns host images into matrices and back.
class TESSEL_EXPORT OpenCVMatUtilsNative
{
public:
    static const OpenCVMatUtilsNative& instance();

    std::shared_ptr<OpenCVMatNative> empty() const;
    // 8-bit blue, green, red; an empty matrix for an image the host does not convert.
    std::shared_ptr<OpenCVMatNative> fromPlatformImage(const vision::image::PlatformImage& image) const;
    // First channel 1, the others 0.
    std::shared_ptr<OpenCVMatNative> ones(int32_t rows, int32_t columns, OpenCVType type) const;
    vision::image::PlatformImagePtr toPlatformImage(const OpenCVMat& mat) const;
    std::shared_ptr<OpenCVMatNative> zeros(int32_t rows, int32_t columns, OpenCVType type) const;
};

using OpenCVMatUtil = OpenCVMatUtilsNative;

TESSEL_EXPORT const OpenCVMatUtil& openCVMatUtil();
TESSEL_EXPORT std::shared_ptr<OpenCVMatNative> toOpenCVMat(const vision::image::PlatformImage& image);
TESSEL_EXPORT vision::image::PlatformImagePtr toPlatformImage(const OpenCVMat& mat);

} // namespace tessel::vision::opencv
