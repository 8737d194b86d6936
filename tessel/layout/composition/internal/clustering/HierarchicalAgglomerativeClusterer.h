#pragma once

#include <cstdint>
#include <vector>

#include "layout/composition/internal/clustering/AgglomerationMethod.h"
#include "layout/composition/internal/clustering/ClusteringMatrixBuilder.h"

namespace tessel::layout::composition::internal::clustering {

// Merges the closest pair of clusters again and again until the closest pair
// lies farther apart than the threshold. The closest pair is the first one in
// row-major order with the smallest distance; NaN distances are never taken.
class TESSEL_EXPORT HierarchicalAgglomerativeClusterer
{
public:
    HierarchicalAgglomerativeClusterer(DistanceMatrix matrix, const AgglomerationMethod& method);

    // Fails as an invalid state ("Required value was null.") when merges
    // remain but no pair has a comparable distance.
    void cluster(double threshold);
    // The clusters as lists of element positions, ascending, in the order of their smallest member.
    std::vector<std::vector<size_t>> clusters() const;
    int32_t merges() const { return myMerges; }

private:
    struct RowMinimum
    {
        double value;
        size_t column;
    };
    RowMinimum rowMinimum(size_t row) const;

    DistanceMatrix myMatrix;
    const AgglomerationMethod& myMethod;
    std::vector<bool> myActive;
    std::vector<int32_t> mySizes;
    std::vector<size_t> myLabels;
    std::vector<RowMinimum> myRowMinima;
    int32_t myMerges = 0;
};

} // namespace tessel::layout::composition::internal::clustering
