#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Rect.h"
#include "layout/composition/bric/BricResult.h"
#include "layout/composition/data/LayoutConfiguration.h"

namespace tessel::layout::composition::internal::clustering {

// Candidates merge while they lie at most this far apart.
constexpr double LAYOUT_CLUSTER_THRESHOLD = 0.1;

// How different two pages of placed blocks look, from their rectangles in
// canvas fractions: 0 for lists of different length, NaN for an empty first
// list, else the mean cost of pairing every rectangle of a with the nearest
// unpaired one of b (not symmetric).
TESSEL_EXPORT double rectListDistance(const std::vector<geometry::Rect>& a, const std::vector<geometry::Rect>& b);

// The placed blocks of a candidate in fractions of the canvas, rounded to six decimals.
TESSEL_EXPORT std::vector<geometry::Rect> leafRectangles(const bric::BricResult& candidate, int32_t canvasWidth,
                                                         int32_t canvasHeight);

// Reduces one group of candidates to visibly different ones: near-identical
// candidates (complete linkage up to the threshold) are one cluster, the
// lowest loss represents it; at most limit of them, ascending by loss. A
// negative limit fails as an invalid argument.
TESSEL_EXPORT std::vector<bric::BricResult> clusterLayouts(const std::vector<bric::BricResult>& candidates,
                                                           int32_t limit,
                                                           const data::LayoutConfiguration& configuration);

} // namespace tessel::layout::composition::internal::clustering
