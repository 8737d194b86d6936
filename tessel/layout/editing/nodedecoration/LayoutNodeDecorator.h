#pragma once

#include <string>
#include <utility>
#include <vector>

#include "layout/composition/data/XorWowRandom.h"
#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/spacermodel/SpacerInternal.h"

namespace tessel::layout::composition::internal {

// Computes the tilted look: which edge of which area leans by how much, and
// the room and mask a tilted area needs.
class TESSEL_EXPORT LayoutNodeDecorator
{
public:
    // Tilt of each edge in degrees.
    struct Skewness
    {
        float top = 0.0f;
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
    };
    // Area id to its tilts, in insertion order.
    using SkewMap = std::vector<std::pair<std::string, Skewness>>;

    // One random sign per spacer; the areas on the two sides of a gap lean the opposite way.
    void assignSkewness(const std::vector<node::spacer::SpacerPtr>& spacers, SkewMap& skews,
                        bric::XorWowRandom& random, float angle) const;
    // Enlarges the node for the outward leaning edges and gives it the skewed mask.
    void skew(composition::node::LayoutNode& node, float top, float right, float bottom, float left) const;
    // Gives every picture at or below the node the mask with these corner radii.
    void roundCorners(composition::node::LayoutNode& root, float radiusTopLeft, float radiusTopRight,
                      float radiusBottomRight, float radiusBottomLeft) const;
};

} // namespace tessel::layout::composition::internal
