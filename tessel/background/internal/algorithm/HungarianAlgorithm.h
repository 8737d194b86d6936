#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "background/internal/algorithm/WeightedEdge.h"

namespace tessel::background::internal::algorithm {

// The Kuhn-Munkres method on a square cost matrix.
class TESSEL_EXPORT HungarianAlgorithm
{
public:
    // Fails as an invalid argument "Matrix has to be a square" unless square.
    explicit HungarianAlgorithm(std::vector<std::vector<double>> matrix);

    // One (row, column) pair per row, in row order; -1 for a row left without a column.
    std::vector<std::pair<int32_t, int32_t>> findOptimalAssignment();
    // The first uncovered zero in row-major order.
    std::optional<std::pair<int32_t, int32_t>> findZeroValue() const;

private:
    void adjust();
    void coverStarredColumns();

    std::vector<std::vector<double>> myMatrix;
    int32_t myRows;
    int32_t myColumns;
    std::vector<int32_t> myStarInRow, myStarInColumn, myPrimeInRow;
    std::vector<bool> myRowCovered, myColumnCovered;
};

// The assignment problem of a list of edges: palette positions as rows,
// design element ids as columns, 10000 for pairs without an edge, and zero
// rows or columns that make the matrix square.
class TESSEL_EXPORT HungarianAlgorithmGraph
{
public:
    explicit HungarianAlgorithmGraph(const std::vector<WeightedEdge>& edges);

    // The chosen pairs in row order, with their costs; added rows and columns left out.
    std::vector<WeightedEdge> solve() const;
    const std::vector<std::vector<double>>& matrix() const { return myMatrix; }

private:
    std::vector<std::vector<double>> myMatrix;
    std::vector<std::optional<int32_t>> myRowNodes;
    std::vector<std::optional<int32_t>> myColumnNodes;
};

} // namespace tessel::background::internal::algorithm
