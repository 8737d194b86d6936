#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "vision/matrix/OpenCVScalar.h"

namespace tessel::vision::opencv {

// Per-channel mean and standard deviation of a matrix, as two host scalars.
class TESSEL_EXPORT MeanStdDevResult
{
public:
    MeanStdDevResult(OpenCVScalarPtr mean, OpenCVScalarPtr stdDev) : myMean(std::move(mean)), myStdDev(std::move(stdDev)) {}
    const OpenCVScalar& mean() const { return *myMean; }
    const OpenCVScalar& stdDev() const { return *myStdDev; }
    const OpenCVScalarPtr& meanPtr() const { return myMean; }
    const OpenCVScalarPtr& stdDevPtr() const { return myStdDev; }

    bool operator==(const MeanStdDevResult& other) const
    {
        return myMean->equals(*other.myMean) && myStdDev->equals(*other.myStdDev);
    }
    int32_t hashCode() const;
    // "Mean: <mean>, StdDev: <stdDev>".
    std::string toString() const { return "Mean: " + myMean->toString() + ", StdDev: " + myStdDev->toString(); }

private:
    OpenCVScalarPtr myMean;
    OpenCVScalarPtr myStdDev;
};

} // namespace tessel::vision::opencv
