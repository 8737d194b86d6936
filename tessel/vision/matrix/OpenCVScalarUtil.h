#pragma once

#include <memory>
#include <vector>

#include "TesselExport.h"
#include "vision/matrix/OpenCVScalar.h"

namespace tessel::vision::opencv {

// Makes host scalars; the handles own them.
class TESSEL_EXPORT OpenCVScalarUtilsNative
{
public:
    // The values as the first components, the rest 0.
    std::shared_ptr<OpenCVScalarNative> create(const std::vector<double>& values) const;
    std::shared_ptr<OpenCVScalarNative> createAll(double value) const;
    std::shared_ptr<OpenCVScalarNative> createFromArray(const std::vector<double>& values) const
    {
        return create(values);
    }
};

using OpenCVScalarUtil = OpenCVScalarUtilsNative;

TESSEL_EXPORT OpenCVScalarUtilsNative openCVScalarUtil();

} // namespace tessel::vision::opencv
