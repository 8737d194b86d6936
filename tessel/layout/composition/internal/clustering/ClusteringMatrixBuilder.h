#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::clustering {

// A symmetric distance matrix with a zero diagonal, stored as its lower
// triangle: half the memory of the full square.
class TESSEL_EXPORT DistanceMatrix
{
public:
    explicit DistanceMatrix(size_t size) : mySize(size), myValues(size < 2 ? 0 : size * (size - 1) / 2) {}

    size_t size() const { return mySize; }
    double get(size_t i, size_t j) const { return i == j ? 0.0 : myValues[index(i, j)]; }
    void set(size_t i, size_t j, double value) { myValues[index(i, j)] = value; }

private:
    static size_t index(size_t i, size_t j)
    {
        if (i < j)
            std::swap(i, j);
        return i * (i - 1) / 2 + j;
    }

    size_t mySize;
    std::vector<double> myValues;
};

// Fills the matrix of n elements with distance(i, j) for every i > j, in
// the order i = 1 .. n-1, j = 0 .. i-1 (the distance need not be symmetric,
// so the order decides which element comes first).
class TESSEL_EXPORT ClusteringMatrixBuilder
{
public:
    DistanceMatrix build(size_t count, const std::function<double(size_t, size_t)>& distance) const;
};

} // namespace tessel::layout::composition::internal::clustering
