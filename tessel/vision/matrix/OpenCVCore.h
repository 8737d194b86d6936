#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "vision/matrix/MeanStdDevResult.h"
#include "vision/matrix/MinMaxLocResult.h"
#include "vision/matrix/OpenCVMat.h"

namespace tessel::vision::opencv {

// OpenCV's core array operations through the host's core table. Destinations
// are host matrices that the caller made (usually empty ones).
class TESSEL_EXPORT OpenCVCoreNative
{
public:
    static const OpenCVCoreNative& instance();

    void abs(const OpenCVMat& src, const OpenCVMat& dst) const;
    void add(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const;
    void copyMakeBorder(const OpenCVMat& src, const OpenCVMat& dst, int32_t top, int32_t bottom, int32_t left,
                        int32_t right, OpenCVBorderType borderType) const;
    void dft(const OpenCVMat& src, const OpenCVMat& dst) const;
    void divide(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const;
    void exp(const OpenCVMat& src, const OpenCVMat& dst) const;
    int32_t getOptimalDFTSize(int32_t n) const;
    void log(const OpenCVMat& src, const OpenCVMat& dst) const;
    void magnitude(const OpenCVMat& x, const OpenCVMat& y, const OpenCVMat& dst) const;
    MeanStdDevResult meanStdDev(const OpenCVMat& src) const;
    // At least one matrix; the host ties the sources to dst.
    void merge(const std::vector<OpenCVMatPtr>& list, const OpenCVMat& dst) const;
    MinMaxLocResult minMaxLoc(const OpenCVMat& src) const;
    void multiply(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const;
    void normalize(const OpenCVMat& src, const OpenCVMat& dst, double alpha, double beta,
                   OpenCVNormType normType) const;
    // The list must hold exactly one entry per channel of src; its entries are
    // replaced by the planes, which belong to src.
    void split(const OpenCVMat& src, std::vector<OpenCVMatPtr>& list) const;
    void subtract(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const;
};

using OpenCVCore = OpenCVCoreNative;

TESSEL_EXPORT const OpenCVCore& openCVCore();

} // namespace tessel::vision::opencv
