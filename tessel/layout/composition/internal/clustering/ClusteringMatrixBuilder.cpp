#include "layout/composition/internal/clustering/ClusteringMatrixBuilder.h"

namespace tessel::layout::composition::internal::clustering {

DistanceMatrix ClusteringMatrixBuilder::build(size_t count, const std::function<double(size_t, size_t)>& distance) const
{
    DistanceMatrix matrix(count);
    for (size_t i = 1; i < count; ++i)
        for (size_t j = 0; j < i; ++j)
            matrix.set(i, j, distance(i, j));
    return matrix;
}

} // namespace tessel::layout::composition::internal::clustering
