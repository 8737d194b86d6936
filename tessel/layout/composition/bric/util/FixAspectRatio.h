#pragma once

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/bric/BricTransformation.h"

namespace tessel::layout::composition::bric::util {

// Gives leaves whose items must keep their aspect ratio exactly that shape on
// the canvas, with room for the spacing the alignment takes off again.
class TESSEL_EXPORT FixAspectRatio
{
public:
    static void adjustFixedAspectRatio(BricNode& root, const BricConfiguration& configuration,
                                       const BricTransformation& transformation);
    // Rescales the children of every node of the subtree to its aspect ratio, keeping their proportions.
    static void adjust(BricNode& node);
    // g + g/2 + ... + g/2^(n-1), summed from the smallest term.
    static float offset(int32_t n, float g);
    // The children rescaling step of one node.
    static void rescaleChildren(BricNode& node);
};

} // namespace tessel::layout::composition::bric::util
