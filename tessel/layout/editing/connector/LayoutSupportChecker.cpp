#include "layout/editing/connector/LayoutSupportChecker.h"

#include "base/InvalidArgument.h"
#include "layout/editing/edges/EdgeUtils.h"

namespace tessel::layout::composition::internal::node {

using composition::node::LayoutNode;
using data::Axis;
using edges::EdgeOfLayoutNode;

void LayoutSupportChecker::connectBySpacing(const std::vector<EdgeOfLayoutNode>& sides, util::Graph& graph,
                                            const data::LayoutConfiguration& configuration, Axis axis)
{
    const float spacing =
        axis == Axis::VERTICAL ? configuration.getVerticalSpacing() : configuration.getHorizontalSpacing();
    for (size_t i = 0; i < sides.size(); ++i) {
        const EdgeOfLayoutNode& a = sides[i];
        for (size_t j = i + 1; j < sides.size(); ++j) {
            const EdgeOfLayoutNode& b = sides[j];
            const edges::Edge& ea = a.edge();
            const edges::Edge& eb = b.edge();
            if (ea.axis() != eb.axis())
                throw tessel::internal::InvalidArgument(
                    "the distance can only be calculated for elements on the same axis");
            const bool vertical = ea.axis() == Axis::VERTICAL;
            const float pa = vertical ? ea.getStart().getX() : ea.getStart().getY();
            const float pb = vertical ? eb.getStart().getX() : eb.getStart().getY();
            const float as = vertical ? ea.getStart().getY() : ea.getStart().getX();
            const float ae = vertical ? ea.getEnd().getY() : ea.getEnd().getX();
            const float bs = vertical ? eb.getStart().getY() : eb.getStart().getX();
            const float be = vertical ? eb.getEnd().getY() : eb.getEnd().getX();
            if (pb - spacing <= pa && pa <= pb + spacing && as <= be && ae >= bs)
                graph.connect(a, b);
        }
    }
}

void LayoutSupportChecker::check(const LayoutNodeControllerAbstract& owner) const
{
    const std::vector<LayoutNode*> examined = owner.root().collect(false, false);
    for (LayoutNode* node : examined) {
        const float r = node->getRotation();
        if (!(r >= -1.0f && r <= 1.0f))
            node->setHasTesselSupport(false);
    }
    util::Graph graph;
    for (LayoutNode* node : examined)
        graph.addNode(*node);
    const auto& utils = edges::EdgeUtils::instance();
    const auto& configuration = owner.configuration();
    // Top and bottom sides face each other across the gap between areas above
    // each other, the vertical spacing; left and right sides across the
    // horizontal spacing.
    connectBySpacing(utils.sortAxes(owner.horizontalEdges(), Axis::HORIZONTAL), graph, configuration, Axis::VERTICAL);
    connectBySpacing(utils.sortAxes(owner.verticalEdges(), Axis::VERTICAL), graph, configuration, Axis::HORIZONTAL);
    for (LayoutNode* node : examined)
        if (graph.edgesOf(*node).empty())
            node->setHasTesselSupport(false);
}

} // namespace tessel::layout::composition::internal::node
