#include "layout/composition/internal/clustering/CompleteLinkage.h"

#include <cmath>
#include <limits>

namespace tessel::layout::composition::internal::clustering {

AgglomerationMethod::~AgglomerationMethod() = default;

double CompleteLinkage::computeDissimilarity(double a, double b, double, int32_t, int32_t, int32_t) const
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    if (a == b)
        return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

} // namespace tessel::layout::composition::internal::clustering
