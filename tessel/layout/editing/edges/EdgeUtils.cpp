#include "layout/editing/edges/EdgeUtils.h"

#include <algorithm>

#include "layout/editing/util/FloatOrder.h"

namespace tessel::layout::composition::internal::node::edges {

using data::Axis;

const EdgeUtils& EdgeUtils::instance()
{
    static const EdgeUtils utils;
    return utils;
}

std::vector<EdgeOfLayoutNode> EdgeUtils::edgesOfAxis(const std::vector<BoxPtr>& boxes, Axis axis) const
{
    std::vector<EdgeOfLayoutNode> result;
    for (const BoxPtr& box : boxes)
        for (const Edge& edge : box->sides())
            if (edge.axis() == axis)
                result.emplace_back(edge.getPosition(), box, box->getNode().getId());
    return result;
}

std::vector<EdgeOfLayoutNode> EdgeUtils::sortAxes(std::vector<EdgeOfLayoutNode> sides, Axis axis) const
{
    std::stable_sort(sides.begin(), sides.end(), [axis](const EdgeOfLayoutNode& a, const EdgeOfLayoutNode& b) {
        const auto& sa = a.edge().getStart();
        const auto& sb = b.edge().getStart();
        const int primary = axis == Axis::VERTICAL ? util::compareTotal(sa.getY(), sb.getY())
                                                   : util::compareTotal(sa.getX(), sb.getX());
        if (primary != 0)
            return primary < 0;
        const int secondary = axis == Axis::VERTICAL ? util::compareTotal(sa.getX(), sb.getX())
                                                     : util::compareTotal(sa.getY(), sb.getY());
        return secondary < 0;
    });
    return sides;
}

} // namespace tessel::layout::composition::internal::node::edges
