#include "background/internal/algorithm/HungarianAlgorithm.h"

#include <bit>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::background::internal::algorithm {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double missingEdgeCost = 10000.0;

uint64_t canonicalBits(double v)
{
    return std::isnan(v) ? 0x7FF8000000000000ull : std::bit_cast<uint64_t>(v);
}

} // namespace

bool WeightedEdge::operator==(const WeightedEdge& other) const
{
    return myNode1 == other.myNode1 && myNode2 == other.myNode2
           && canonicalBits(myDistance) == canonicalBits(other.myDistance);
}

int32_t WeightedEdge::hashCode() const
{
    const uint64_t bits = canonicalBits(myDistance);
    const int32_t hd = int32_t(uint32_t(bits ^ (bits >> 32)));
    return util::internal::combine(util::internal::combine(myNode1.value_or(0), myNode2.value_or(0)), hd);
}

std::string WeightedEdge::toString() const
{
    const auto node = [](const std::optional<int32_t>& n) { return n ? std::to_string(*n) : std::string("null"); };
    return "WeightedEdge(node1=" + node(myNode1) + ", node2=" + node(myNode2)
           + ", distance=" + util::internal::doubleText(myDistance) + ")";
}

HungarianAlgorithm::HungarianAlgorithm(std::vector<std::vector<double>> matrix)
    : myMatrix(std::move(matrix)), myRows(int32_t(myMatrix.size())),
      myColumns(myMatrix.empty() ? 0 : int32_t(myMatrix.front().size()))
{
    if (myRows != myColumns)
        throw tessel::internal::InvalidArgument("Matrix has to be a square");
    for (const auto& row : myMatrix)
        if (int32_t(row.size()) != myColumns)
            throw tessel::internal::InvalidArgument("Matrix has to be a square");
    myStarInRow.assign(size_t(myRows), -1);
    myStarInColumn.assign(size_t(myColumns), -1);
    myPrimeInRow.assign(size_t(myRows), -1);
    myRowCovered.assign(size_t(myRows), false);
    myColumnCovered.assign(size_t(myColumns), false);
}

std::optional<std::pair<int32_t, int32_t>> HungarianAlgorithm::findZeroValue() const
{
    for (int32_t r = 0; r < myRows; ++r) {
        if (myRowCovered[size_t(r)])
            continue;
        for (int32_t c = 0; c < myColumns; ++c)
            if (!myColumnCovered[size_t(c)] && myMatrix[size_t(r)][size_t(c)] == 0.0)
                return std::make_pair(r, c);
    }
    return std::nullopt;
}

void HungarianAlgorithm::adjust()
{
    double m = infinity;
    for (int32_t r = 0; r < myRows; ++r)
        for (int32_t c = 0; c < myColumns; ++c)
            if (!myRowCovered[size_t(r)] && !myColumnCovered[size_t(c)] && myMatrix[size_t(r)][size_t(c)] < m)
                m = myMatrix[size_t(r)][size_t(c)];
    if (!(m > 0))
        return;
    for (int32_t r = 0; r < myRows; ++r)
        for (int32_t c = 0; c < myColumns; ++c) {
            if (myRowCovered[size_t(r)] && myColumnCovered[size_t(c)])
                myMatrix[size_t(r)][size_t(c)] += m;
            else if (!myRowCovered[size_t(r)] && !myColumnCovered[size_t(c)])
                myMatrix[size_t(r)][size_t(c)] -= m;
        }
}

void HungarianAlgorithm::coverStarredColumns()
{
    for (int32_t c = 0; c < myColumns; ++c)
        myColumnCovered[size_t(c)] = myStarInColumn[size_t(c)] != -1;
}

std::vector<std::pair<int32_t, int32_t>> HungarianAlgorithm::findOptimalAssignment()
{
    for (auto& row : myMatrix) {
        double m = infinity;
        for (double v : row)
            if (v < m)
                m = v;
        for (double& v : row)
            v -= m;
    }
    for (int32_t c = 0; c < myColumns; ++c) {
        double m = infinity;
        for (int32_t r = 0; r < myRows; ++r)
            if (myMatrix[size_t(r)][size_t(c)] < m)
                m = myMatrix[size_t(r)][size_t(c)];
        for (int32_t r = 0; r < myRows; ++r)
            myMatrix[size_t(r)][size_t(c)] -= m;
    }
    for (int32_t r = 0; r < myRows; ++r)
        for (int32_t c = 0; c < myColumns; ++c)
            if (myMatrix[size_t(r)][size_t(c)] == 0.0 && myStarInRow[size_t(r)] == -1
                && myStarInColumn[size_t(c)] == -1) {
                myStarInRow[size_t(r)] = c;
                myStarInColumn[size_t(c)] = r;
            }
    coverStarredColumns();

    const int64_t bound = int64_t(myRows) * myColumns;
    const auto anyColumnUncovered = [&] {
        for (bool covered : myColumnCovered)
            if (!covered)
                return true;
        return false;
    };
    int64_t passes = 0;
    while (anyColumnUncovered()) {
        if (passes >= bound) {
            std::cout << "[DEBUG] secure break triggered for findOptimalAssignment!" << std::endl;
            break;
        }
        ++passes;
        std::optional<std::pair<int32_t, int32_t>> zero;
        bool primed = true;
        for (int64_t searches = 1;; ++searches) {
            zero = findZeroValue();
            if (searches >= bound + 1) {
                std::cout << "[DEBUG] secure break triggered for findZeroValue!" << std::endl;
                zero = std::make_pair(0, 0);
                primed = false;
                break;
            }
            if (zero)
                break;
            adjust();
        }
        const auto [zr, zc] = *zero;
        if (primed)
            myPrimeInRow[size_t(zr)] = zc;
        if (myStarInRow[size_t(zr)] != -1) {
            myRowCovered[size_t(zr)] = true;
            myColumnCovered[size_t(myStarInRow[size_t(zr)])] = false;
            adjust();
            continue;
        }
        std::vector<std::pair<int32_t, int32_t>> path = {*zero};
        while (true) {
            const int32_t column = path.back().second;
            const int32_t starRow = myStarInColumn[size_t(column)];
            if (starRow == -1)
                break;
            path.emplace_back(starRow, column);
            const int32_t primeColumn = myPrimeInRow[size_t(starRow)];
            if (primeColumn == -1)
                break;
            path.emplace_back(starRow, primeColumn);
        }
        for (const auto& [r, c] : path) {
            if (myStarInColumn[size_t(c)] == r) {
                myStarInColumn[size_t(c)] = -1;
                if (myStarInRow[size_t(r)] == c)
                    myStarInRow[size_t(r)] = -1;
            } else if (myPrimeInRow[size_t(r)] == c) {
                myStarInRow[size_t(r)] = c;
                myStarInColumn[size_t(c)] = r;
            }
        }
        myPrimeInRow.assign(size_t(myRows), -1);
        myRowCovered.assign(size_t(myRows), false);
        myColumnCovered.assign(size_t(myColumns), false);
        coverStarredColumns();
    }
    std::vector<std::pair<int32_t, int32_t>> result;
    for (int32_t r = 0; r < myRows; ++r)
        result.emplace_back(r, myStarInRow[size_t(r)]);
    return result;
}

HungarianAlgorithmGraph::HungarianAlgorithmGraph(const std::vector<WeightedEdge>& edges)
{
    std::map<std::optional<int32_t>, size_t> rows, columns;
    for (const WeightedEdge& e : edges) {
        if (rows.try_emplace(e.node1(), myRowNodes.size()).second)
            myRowNodes.push_back(e.node1());
        if (columns.try_emplace(e.node2(), myColumnNodes.size()).second)
            myColumnNodes.push_back(e.node2());
    }
    const size_t R = myRowNodes.size(), C = myColumnNodes.size(), N = std::max(R, C);
    myMatrix.assign(N, std::vector<double>(N, 0.0));
    for (size_t r = 0; r < R; ++r)
        for (size_t c = 0; c < C; ++c)
            myMatrix[r][c] = missingEdgeCost;
    for (const WeightedEdge& e : edges)
        myMatrix[rows[e.node1()]][columns[e.node2()]] = e.distance();
}

std::vector<WeightedEdge> HungarianAlgorithmGraph::solve() const
{
    std::vector<WeightedEdge> result;
    if (myMatrix.empty())
        return result;
    HungarianAlgorithm algorithm(myMatrix);
    for (const auto& [r, k] : algorithm.findOptimalAssignment()) {
        if (size_t(r) >= myRowNodes.size() || k < 0 || size_t(k) >= myColumnNodes.size())
            continue;
        result.emplace_back(myRowNodes[size_t(r)], myColumnNodes[size_t(k)], myMatrix[size_t(r)][size_t(k)]);
    }
    return result;
}

} // namespace tessel::background::internal::algorithm
