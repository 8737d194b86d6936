#pragma once

#include <vector>

#include "layout/editing/connector/LayoutNodeControllerAbstract.h"
#include "layout/editing/graph/Graph.h"

namespace tessel::layout::composition::internal::node {

// Marks the top-level areas that editing does not support: rotated ones,
// and ones with no side within the spacing of another side.
class TESSEL_EXPORT LayoutSupportChecker
{
public:
    // Clears the support flag of the unsupported children of the owner's root; never sets it.
    void check(const LayoutNodeControllerAbstract& owner) const;

    // Links (both ways, no value) every two sides of the list whose positions
    // across the sides lie within the axis's spacing and whose extents along
    // the sides overlap or touch. Sides of different orientation fail.
    static void connectBySpacing(const std::vector<edges::EdgeOfLayoutNode>& sides, util::Graph& graph,
                                 const data::LayoutConfiguration& configuration, data::Axis axis);
};

} // namespace tessel::layout::composition::internal::node
