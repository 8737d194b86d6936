#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "vision/matrix/OpenCVMat.h"

namespace tessel::vision::opencv {

// Six OpenCV filters and transforms through the host's image-processing
// table; each writes into the destination the caller passes.
class TESSEL_EXPORT OpenCVImgProcNative
{
public:
    static const OpenCVImgProcNative& instance();

    // Channel 0, equal bins over low (inclusive) .. high (exclusive).
    void calc1DHistogram(const OpenCVMat& source, const OpenCVMat& histogram, int32_t bins, float low,
                         float high) const;
    // One bin count and two bounds per channel index; an empty mask counts everywhere.
    void calcHistogram(const OpenCVMat& source, const OpenCVMat& histogram, const OpenCVMat& mask,
                       const std::vector<int32_t>& channels, const std::vector<int32_t>& bins,
                       const std::vector<float>& ranges) const;
    void cvtColor(const OpenCVMat& source, const OpenCVMat& destination,
                  internal::OpenCVColorConversion conversion) const;
    void laplace(const OpenCVMat& source, const OpenCVMat& destination, OpenCVDepthType depth) const;
    // The aperture must be odd and greater than 1.
    void medianBlur(const OpenCVMat& source, const OpenCVMat& destination, int32_t size) const;
    void resize(const OpenCVMat& source, const OpenCVMat& destination, int32_t width, int32_t height,
                OpenCVInterpolationType interpolation) const;
};

using OpenCVImgProc = OpenCVImgProcNative;

TESSEL_EXPORT const OpenCVImgProc& openCVImgProc();

} // namespace tessel::vision::opencv
