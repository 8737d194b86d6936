#pragma once

#include <vector>

#include "layout/editing/edges/EdgeOfLayoutNode.h"

namespace tessel::layout::composition::internal::node::edges {

// The two list operations over sides.
class TESSEL_EXPORT EdgeUtils
{
public:
    static const EdgeUtils& instance();

    // The sides of each box whose edge runs along the axis, box by box.
    std::vector<EdgeOfLayoutNode> edgesOfAxis(const std::vector<BoxPtr>& boxes, data::Axis axis) const;
    // A stably sorted copy: along VERTICAL by start y then start x, along
    // HORIZONTAL by start x then start y, in the float total order.
    std::vector<EdgeOfLayoutNode> sortAxes(std::vector<EdgeOfLayoutNode> sides, data::Axis axis) const;

private:
    EdgeUtils() = default;
};

} // namespace tessel::layout::composition::internal::node::edges
