#include "layout/composition/internal/clustering/HierarchicalAgglomerativeClusterer.h"

#include <limits>
#include <map>
#include <string>

#include "base/InvalidState.h"

namespace tessel::layout::composition::internal::clustering {

namespace {
constexpr double INF = std::numeric_limits<double>::infinity();
}

HierarchicalAgglomerativeClusterer::HierarchicalAgglomerativeClusterer(DistanceMatrix matrix,
                                                                       const AgglomerationMethod& method)
    : myMatrix(std::move(matrix)), myMethod(method), myActive(myMatrix.size(), true), mySizes(myMatrix.size(), 1),
      myLabels(myMatrix.size())
{
    for (size_t i = 0; i < myLabels.size(); ++i)
        myLabels[i] = i;
}

// The smallest distance of a row to another active element, the first column
// on ties; +infinity when there is none (NaN never counts).
HierarchicalAgglomerativeClusterer::RowMinimum HierarchicalAgglomerativeClusterer::rowMinimum(size_t row) const
{
    RowMinimum best{INF, 0};
    for (size_t j = 0; j < myMatrix.size(); ++j) {
        if (j == row || !myActive[j])
            continue;
        const double d = myMatrix.get(row, j);
        if (d < best.value)
            best = {d, j};
    }
    return best;
}

void HierarchicalAgglomerativeClusterer::cluster(double threshold)
{
    const size_t n = myMatrix.size();
    if (n < 2)
        return;
    // Every row keeps its closest partner, so a merge costs one pass over the
    // rows instead of a scan of the whole matrix. The pair found is the same:
    // the first row holding the smallest value, and its first column with it.
    myRowMinima.resize(n);
    for (size_t i = 0; i < n; ++i)
        myRowMinima[i] = rowMinimum(i);

    for (size_t step = 0; step + 1 < n; ++step) {
        bool found = false;
        size_t bi = 0, bj = 0;
        double best = INF;
        for (size_t i = 0; i < n; ++i)
            if (myActive[i] && myRowMinima[i].value < best) {
                best = myRowMinima[i].value;
                bi = i;
                bj = myRowMinima[i].column;
                found = true;
            }
        if (!found)
            throw tessel::internal::InvalidState(std::string("Required value was null."));
        const size_t lo = std::min(bi, bj);
        const size_t hi = std::max(bi, bj);
        const double between = myMatrix.get(lo, hi);
        if (between > threshold)
            return;
        for (size_t k = 0; k < n; ++k) {
            if (!myActive[k] || k == lo || k == hi)
                continue;
            myMatrix.set(lo, k, myMethod.computeDissimilarity(myMatrix.get(lo, k), myMatrix.get(hi, k), between,
                                                              mySizes[lo], mySizes[hi], mySizes[k]));
        }
        mySizes[lo] += mySizes[hi];
        myActive[hi] = false;
        for (size_t k = 0; k < n; ++k)
            if (k != hi)
                myMatrix.set(hi, k, INF);
        for (auto& label : myLabels)
            if (label == hi)
                label = lo;
        ++myMerges;

        // Distances to lo only grew (or became NaN) and hi is gone: rows whose
        // partner was one of them look again, lo's own row always does.
        for (size_t k = 0; k < n; ++k) {
            if (!myActive[k])
                continue;
            if (k == lo || myRowMinima[k].column == lo || myRowMinima[k].column == hi ||
                myRowMinima[k].value == INF)
                myRowMinima[k] = rowMinimum(k);
        }
    }
}

std::vector<std::vector<size_t>> HierarchicalAgglomerativeClusterer::clusters() const
{
    std::map<size_t, std::vector<size_t>> byLabel;
    for (size_t i = 0; i < myLabels.size(); ++i)
        byLabel[myLabels[i]].push_back(i);
    std::vector<std::vector<size_t>> out;
    for (auto& [label, members] : byLabel)
        out.push_back(std::move(members));
    return out;
}

} // namespace tessel::layout::composition::internal::clustering
