#include "util/ExponentialDistribution.h"

#include <cmath>

namespace tessel::internal::math {

double ExponentialDistribution::cdf(double x) const
{
    if (x <= 0.0)
        return 0.0;
    return 1.0 - std::exp(-myRate * x);
}

} // namespace tessel::internal::math
