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

double centreDistance(const Rect& a, const Rect& b)
{
    const double dx = (double(a.getLeft()) + double(a.getWidth()) * 0.5) - (double(b.getLeft()) + double(b.getWidth()) * 0.5);
    const double dy = (double(a.getTop()) + double(a.getHeight()) * 0.5) - (double(b.getTop()) + double(b.getHeight()) * 0.5);
    return std::sqrt(dx * dx + dy * dy);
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

double rectListDistance(const std::vector<Rect>& a, const std::vector<Rect>& b)
{
    if (a.size() != b.size())
        return 0.0;
    if (a.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<bool> paired(b.size(), false);
    double sum = 0.0;
    for (const Rect& r : a) {
        size_t best = b.size();
        double bestDistance = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < b.size(); ++j) {
            if (paired[j])
                continue;
            const double d = centreDistance(r, b[j]);
            if (best == b.size() || d < bestDistance) {
                best = j;
                bestDistance = d;
            }
        }
        if (best == b.size()) {
            sum += 1.0;
            continue;
        }
        paired[best] = true;
        sum += pairCost(r, b[best]);
    }
    return sum / double(a.size());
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
    std::vector<std::vector<Rect>> rectangles;
    rectangles.reserve(candidates.size());
    for (const auto& c : candidates)
        rectangles.push_back(leafRectangles(c, w, h));

    auto matrix = ClusteringMatrixBuilder().build(
        candidates.size(), [&](size_t i, size_t j) { return rectListDistance(rectangles[i], rectangles[j]); });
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
