#pragma once

#include "layout/composition/internal/clustering/AgglomerationMethod.h"

namespace tessel::layout::composition::internal::clustering {

// The farther of the two merged clusters: NaN when either distance is NaN, +0 over -0.
class TESSEL_EXPORT CompleteLinkage : public AgglomerationMethod
{
public:
    double computeDissimilarity(double firstToThird, double secondToThird, double firstToSecond, int32_t firstSize,
                                int32_t secondSize, int32_t thirdSize) const override;
};

} // namespace tessel::layout::composition::internal::clustering
