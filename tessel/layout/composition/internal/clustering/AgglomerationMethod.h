#pragma once

#include <cstdint>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::clustering {

// How far a merged cluster lies from a third one.
class TESSEL_EXPORT AgglomerationMethod
{
public:
    virtual ~AgglomerationMethod();
    virtual double computeDissimilarity(double firstToThird, double secondToThird, double firstToSecond,
                                        int32_t firstSize, int32_t secondSize, int32_t thirdSize) const = 0;
};

} // namespace tessel::layout::composition::internal::clustering
