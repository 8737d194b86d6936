#pragma once

#include "TesselExport.h"

namespace tessel::internal::math {

// The exponential distribution of a rate; a NaN rate is kept and makes every
// positive input give NaN.
class TESSEL_EXPORT ExponentialDistribution
{
public:
    explicit ExponentialDistribution(double rate) : myRate(rate) {}

    double rate() const { return myRate; }
    // 0 for x <= 0, otherwise 1 - e^(-rate * x).
    double cdf(double x) const;

private:
    double myRate;
};

} // namespace tessel::internal::math
