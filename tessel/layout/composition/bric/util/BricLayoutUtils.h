#pragma once

#include "layout/composition/bric/BricNode.h"

namespace tessel::layout::composition::bric::util {

// The derived values of a composition tree: aspect ratios from the leaves,
// locations from the cuts, sizes and positions from the aspect ratios.
class TESSEL_EXPORT BricLayoutUtils
{
public:
    // Bottom-up: V sums the children, H combines their reciprocals.
    static float calculateAspectRatio(BricNode& node);
    static void updateLocations(BricNode& node);
    // Top-down in pre-order: each child takes its parent's height (V) or width (H).
    static void calculateSizeAndOffset(BricNode& root);
    static void sizeAndOffsetStep(BricNode& node);
};

} // namespace tessel::layout::composition::bric::util
