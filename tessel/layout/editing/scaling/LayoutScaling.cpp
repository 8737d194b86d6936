#include "layout/editing/scaling/LayoutScaling.h"

namespace tessel::layout::composition::internal {

using data::EdgePosition;

void LayoutScaling::scaleVertically(composition::node::LayoutNode& node, float factor) const
{
    node.setY(node.getY() * factor);
    node.setHeight(node.getHeight() * factor);
    const float vs = myController.configuration().getVerticalSpacing();
    const float shift = (vs - vs * factor) * 0.5f;
    const auto& graph = myController.getConnector().getGraph();
    const auto& root = myController.root();
    if (!graph.hasEdge(node, root, EdgePosition::TOP))
        node.setY(node.getY() + shift);
    if (!graph.hasEdge(node, root, EdgePosition::BOTTOM))
        node.setHeight(node.getHeight() - shift);
    for (const auto& child : node.getChildren())
        scaleVertically(*child, factor);
}

} // namespace tessel::layout::composition::internal
