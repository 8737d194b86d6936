#include "layout/composition/internal/clustering/LayoutClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/internal/clustering/CompleteLinkage.h"
#include "layout/composition/internal/clustering/HierarchicalAgglomerativeClusterer.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::internal::clustering {

using bric::BricResult;
using geometry::Rect;

namespace {

// The total order of floats: -0 before +0, NaN after every number.
bool lossBefore(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    if (a == b)
        return std::signbit(a) && !std::signbit(b);
    return a < b;
}

double pairCost(const Rect& a, const Rect& b)
{
    const double dw = double(a.getWidth()) - double(b.getWidth());
    const double dh = double(a.getHeight()) - double(b.getHeight());
    const double dl = double(a.getLeft()) - double(b.getLeft());
    const double dt = double(a.getTop()) - double(b.getTop());
    const double cost = std::min(2.0 * std::sqrt(0.7 * (dw * dw + dh * dh) + 0.3 * (dl * dl + dt * dt)), 1.0);
    return std::max(cost, 0.0);
}

} // namespace

namespace {

// The rectangles of one candidate with their values and centres unpacked once,
// since every candidate meets every other one.
struct Blocks
{
    std::vector<Rect> rects;
    std::vector<double> cx, cy;

    explicit Blocks(std::vector<Rect> list) : rects(std::move(list))
    {
        for (const Rect& r : rects) {
            cx.push_back(double(r.getLeft()) + double(r.getWidth()) * 0.5);
            cy.push_back(double(r.getTop()) + double(r.getHeight()) * 0.5);
        }
    }
};

// With a cutoff, a distance known to exceed it is given as 1.0 as soon as
// the costs summed so far pass it (the costs are never negative). For the
// merging that is the same: such a pair never merges, and neither does any
// cluster it joins under complete linkage.
double blocksDistance(const Blocks& a, const Blocks& b, std::vector<char>& paired,
                      double cutoff = std::numeric_limits<double>::infinity())
{
    const size_t n = a.rects.size();
    if (n != b.rects.size())
        return 0.0;
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    paired.assign(n, 0);
    const double limit = cutoff * double(n) * (1.0 + 1e-9);
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        size_t best = n;
        double bestDistance = std::numeric_limits<double>::infinity();
        double bestSquare = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < n; ++j) {
            if (paired[j])
                continue;
            const double dx = a.cx[i] - b.cx[j];
            const double dy = a.cy[i] - b.cy[j];
            const double square = dx * dx + dy * dy;
            // A nearer centre has a smaller square; the root is only taken for
            // those, so that ties of the distance itself keep the first one.
            if (best == n) {
                best = j;
                bestSquare = square;
                bestDistance = std::sqrt(square);
            } else if (square < bestSquare) {
                const double d = std::sqrt(square);
                if (d < bestDistance) {
                    best = j;
                    bestSquare = square;
                    bestDistance = d;
                }
            }
        }
        paired[best] = 1;
        sum += pairCost(a.rects[i], b.rects[best]);
        if (sum > limit)
            return 1.0;
    }
    return sum / double(n);
}

} // namespace

double rectListDistance(const std::vector<Rect>& a, const std::vector<Rect>& b)
{
    std::vector<char> paired;
    return blocksDistance(Blocks(a), Blocks(b), paired);
}

std::vector<Rect> leafRectangles(const BricResult& candidate, int32_t canvasWidth, int32_t canvasHeight)
{
    std::vector<Rect> out;
    if (!candidate.getRoot())
        return out;
    for (const bric::BricNode* leaf : bric::filterValidLeafs(*candidate.getRoot()))
        out.push_back(geometry::normalize(Rect(leaf->x, leaf->y, leaf->width, leaf->height), canvasWidth, canvasHeight));
    return out;
}

std::vector<BricResult> clusterLayouts(const std::vector<BricResult>& candidates, int32_t limit,
                                       const data::LayoutConfiguration& configuration)
{
    const auto& canvas = configuration.getCanvas();
    const int32_t w = util::internal::truncateToInt32(canvas.getWidth());
    const int32_t h = util::internal::truncateToInt32(canvas.getHeight());
    std::vector<Blocks> blocks;
    blocks.reserve(candidates.size());
    for (const auto& c : candidates)
        blocks.emplace_back(leafRectangles(c, w, h));

    std::vector<char> paired;
    auto matrix = ClusteringMatrixBuilder().build(
        candidates.size(), [&](size_t i, size_t j) { return blocksDistance(blocks[i], blocks[j], paired, LAYOUT_CLUSTER_THRESHOLD); });
    const CompleteLinkage linkage;
    HierarchicalAgglomerativeClusterer clusterer(std::move(matrix), linkage);
    clusterer.cluster(LAYOUT_CLUSTER_THRESHOLD);

    std::vector<const BricResult*> representatives;
    for (const auto& members : clusterer.clusters()) {
        const BricResult* best = &candidates[members.front()];
        for (size_t m : members)
            if (lossBefore(candidates[m].getLoss(), best->getLoss()))
                best = &candidates[m];
        representatives.push_back(best);
    }
    std::stable_sort(representatives.begin(), representatives.end(),
                     [](const BricResult* a, const BricResult* b) { return lossBefore(a->getLoss(), b->getLoss()); });
    if (limit < 0)
        throw tessel::internal::InvalidArgument("Requested element count " + std::to_string(limit) +
                                                " is less than zero.");
    std::vector<BricResult> out;
    for (size_t i = 0; i < representatives.size() && i < size_t(limit); ++i)
        out.push_back(*representatives[i]);
    return out;
}

} // namespace tessel::layout::composition::internal::clustering
