#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "vision/image/Histogram.h"

namespace tessel::background::internal {

// k-means over the colours of a histogram, weighted by their counts, from
// start centres drawn with a fixed seed.
class TESSEL_EXPORT KMeansHistogram
{
public:
    static constexpr int32_t seed = 1717;

    KMeansHistogram(int32_t clusterCount, int32_t maxIterations)
        : myClusterCount(clusterCount), myMaxIterations(maxIterations)
    {
    }
    int32_t clusterCount() const { return myClusterCount; }
    int32_t maxIterations() const { return myMaxIterations; }

    // The centres in the order of the shuffled start centres; clusters that
    // end empty are left out. Fails as an invalid argument for a negative k.
    std::vector<vision::internal::color::ColorValue> cluster(const vision::internal::image::Histogram& histogram) const;

private:
    int32_t myClusterCount;
    int32_t myMaxIterations;
};

} // namespace tessel::background::internal
