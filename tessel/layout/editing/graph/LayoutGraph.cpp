#include "layout/editing/graph/LayoutGraph.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/editing/util/FloatOrder.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using composition::node::NodeType;
using data::Axis;
using data::EdgePosition;
using node::edges::BoxPtr;
using node::edges::EdgesOfLayoutNode;
using util::compareTotal;
using util::maxTotal;
using util::minTotal;

void LayoutGraph::build(LayoutNode& root, bool connectToRoot)
{
    std::vector<LayoutNode*> nodes;
    for (LayoutNode* node : root.collect(false, false))
        if (node->getType() != NodeType::PLACEHOLDER)
            nodes.push_back(node);
    for (LayoutNode* node : nodes)
        myGraph.addNode(*node);
    std::vector<BoxPtr> boxes;
    boxes.reserve(nodes.size());
    for (LayoutNode* node : nodes)
        boxes.push_back(EdgesOfLayoutNode::of(*node));
    std::vector<Side> sides;
    sides.reserve(boxes.size() * 4);
    for (const BoxPtr& box : boxes)
        for (EdgePosition position : {EdgePosition::LEFT, EdgePosition::RIGHT, EdgePosition::TOP, EdgePosition::BOTTOM})
            sides.emplace_back(position, box, box->getNode().getId());
    connect(sides, Axis::HORIZONTAL);
    connect(sides, Axis::VERTICAL);
    if (connectToRoot) {
        myGraph.addNode(root);
        for (EdgePosition position : {EdgePosition::LEFT, EdgePosition::RIGHT, EdgePosition::TOP, EdgePosition::BOTTOM})
            this->connectToRoot(root, boxes, sides, position);
    }
}

void LayoutGraph::connect(const std::vector<Side>& sides, Axis axis)
{
    std::vector<Side> candidates;
    for (const Side& side : sides)
        if (side.edge().axis() == axis)
            candidates.push_back(side);
    std::vector<Side> sorted = candidates;
    std::stable_sort(sorted.begin(), sorted.end(), [axis](const Side& a, const Side& b) {
        const auto& sa = a.edge().getStart();
        const auto& sb = b.edge().getStart();
        const int primary = axis == Axis::VERTICAL ? compareTotal(sa.getY(), sb.getY())
                                                   : compareTotal(sa.getX(), sb.getX());
        if (primary != 0)
            return primary < 0;
        return (axis == Axis::VERTICAL ? compareTotal(sa.getX(), sb.getX()) : compareTotal(sa.getY(), sb.getY())) < 0;
    });
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const Side& u = sorted[i];
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            const Side& v = sorted[j];
            if (u.getAreaId() == v.getAreaId())
                continue;
            if (!u.node().overlapsOnAxis(v.node(), axis))
                continue;
            if (u.getPosition() == v.getPosition())
                continue;
            if (isBlocked(candidates, u, v))
                continue;
            if (u.edge().axis() != v.edge().axis())
                throw tessel::internal::InvalidArgument("Failed requirement.");
            auto c = [axis](const Side& s) {
                return axis == Axis::VERTICAL ? s.edge().getStart().getX() : s.edge().getStart().getY();
            };
            const float d = c(v) - c(u);
            const bool leading = v.getPosition() == EdgePosition::TOP || v.getPosition() == EdgePosition::LEFT;
            myGraph.connect(u, v, leading ? d : -d);
        }
    }
}

bool LayoutGraph::isBlocked(const std::vector<Side>& sides, const Side& u, const Side& v)
{
    const auto& us = u.edge().getStart();
    const auto& ue = u.edge().getEnd();
    const auto& vs = v.edge().getStart();
    const auto& ve = v.edge().getEnd();
    const float startY = maxTotal(us.getY(), vs.getY());
    const float endY = minTotal(ue.getY(), ve.getY());
    const float startX = maxTotal(us.getX(), vs.getX());
    const float endX = minTotal(ue.getX(), ve.getX());
    for (const Side& p : sides) {
        const auto& ps = p.edge().getStart();
        const auto& pe = p.edge().getEnd();
        if (compareTotal(startY, ps.getY()) >= 0 && compareTotal(endY, pe.getY()) <= 0 &&
            compareTotal(startX, ps.getX()) >= 0 && compareTotal(endX, pe.getX()) <= 0 && p != u && p != v)
            return true;
    }
    return false;
}

void LayoutGraph::connectToRoot(LayoutNode& root, const std::vector<BoxPtr>& boxes, const std::vector<Side>& sides,
                                EdgePosition position)
{
    const BoxPtr rootBox = EdgesOfLayoutNode::of(root);
    std::vector<BoxPtr> candidates;
    for (const BoxPtr& box : boxes)
        if (myGraph.edgesOf(box->getNode(), position).empty())
            candidates.push_back(box);
    for (const BoxPtr& box : candidates) {
        if (box->getNode().getId() == root.getId())
            continue;
        const Side rootSide(position, rootBox, root.getId());
        const Side nodeSide(position, box, box->getNode().getId());
        if (isBlocked(sides, rootSide, nodeSide))
            continue;
        myGraph.connect(rootSide, nodeSide,
                        std::fabs(root.coordinateOf(position) - box->getNode().coordinateOf(position)));
    }
}

std::vector<util::Graph::GraphEdge> LayoutGraph::straightEdges() const
{
    auto straight = [](const LayoutNode& node) {
        const float r = node.getRotation();
        return r >= -1.0f && r <= 1.0f;
    };
    std::vector<util::Graph::GraphEdge> result;
    for (const auto& edge : myGraph.edges())
        if (straight(edge.getFrom().node()) && straight(edge.getTo().node()))
            result.push_back(edge);
    return result;
}

} // namespace tessel::layout::composition::internal
