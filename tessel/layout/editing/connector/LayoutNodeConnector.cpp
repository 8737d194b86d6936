#include "layout/editing/connector/LayoutNodeConnector.h"

#include <algorithm>

#include "layout/editing/util/FloatOrder.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using data::Axis;
using data::EdgePosition;
using node::edges::BoxPtr;
using node::edges::EdgeOfLayoutNode;
using node::edges::EdgesOfLayoutNode;
using node::whitespace::Whitespace;

namespace {

float right(const LayoutNode& n)
{
    return n.getX() + n.getWidth();
}

float bottom(const LayoutNode& n)
{
    return n.getY() + n.getHeight();
}

bool linkedTo(const util::Graph& graph, const LayoutNode& from, const LayoutNode& to)
{
    for (const auto& edge : graph.edgesOf(from))
        if (edge.getTo().node().getId() == to.getId())
            return true;
    return false;
}

} // namespace

LayoutNodeConnector::LayoutNodeConnector(const LayoutNodeControllerAbstract& owner)
    : myOwner(owner), myWhitespaceDetection(owner, myGraph)
{
}

void LayoutNodeConnector::connect(const std::vector<BoxPtr>& areas, Axis axis)
{
    if (areas.size() < 2)
        return;
    std::vector<BoxPtr> ordered = areas;
    std::stable_sort(ordered.begin(), ordered.end(), [axis](const BoxPtr& a, const BoxPtr& b) {
        return axis == Axis::VERTICAL ? util::compareTotal(a->getNode().getX(), b->getNode().getX()) < 0
                                      : util::compareTotal(a->getNode().getY(), b->getNode().getY()) < 0;
    });
    const auto& configuration = myOwner.configuration();
    for (size_t i = 0; i < ordered.size(); ++i) {
        const BoxPtr& boxA = ordered[i];
        LayoutNode& a = boxA->getNode();
        for (size_t j = i + 1; j < ordered.size(); ++j) {
            const BoxPtr& boxB = ordered[j];
            LayoutNode& b = boxB->getNode();
            if (a.getId() == b.getId() || linkedTo(myGraph, a, b))
                continue;
            // Overlap across the link direction: VERTICAL links need common y.
            const Axis across = axis == Axis::VERTICAL ? Axis::VERTICAL : Axis::HORIZONTAL;
            if (!a.overlapsOnAxis(b, across) || a.intersects(b))
                continue;
            const std::string id = "whitespace_" + std::to_string(myWhitespaceCounter);
            const float left0 = std::max(a.getX(), b.getX());
            const float m = std::min(right(a), right(b));
            const float x0 = std::min(left0, m);
            const float x1 = std::max(left0, m);
            float top0;
            if (axis == Axis::VERTICAL) {
                bool any = false;
                float lowest = 0.0f;
                for (const auto& edge : myGraph.edgesOf(a, EdgePosition::RIGHT)) {
                    const float b2 = bottom(edge.getTo().node());
                    lowest = any ? std::max(lowest, b2) : b2;
                    any = true;
                }
                top0 = std::max(any ? lowest : a.getY(), b.getY());
            } else {
                top0 = std::max(a.getY(), b.getY());
            }
            const float mBottom = std::min(bottom(a), bottom(b));
            const float y0 = std::min(top0, mBottom);
            const float y1 = std::max(top0, mBottom);
            auto strip = std::make_shared<Whitespace>(id, axis, x1 - x0, y1 - y0, x0, y0);
            if (strip->getWidth() < 0.0f || strip->getHeight() < 0.0f)
                continue;
            const float rangeStart = axis == Axis::VERTICAL ? strip->getX() : strip->getY();
            const float rangeEnd = axis == Axis::VERTICAL ? right(*strip) : bottom(*strip);
            bool blocked = false;
            for (const BoxPtr& other : ordered) {
                const LayoutNode& n = other->getNode();
                if (n.getId() == a.getId() || n.getId() == b.getId() || !strip->overlapsOnAxis(n, across))
                    continue;
                if (axis == Axis::VERTICAL ? (rangeStart <= n.getX() && rangeEnd >= right(n))
                                           : (rangeStart <= n.getY() && rangeEnd >= bottom(n))) {
                    blocked = true;
                    break;
                }
            }
            if (blocked)
                continue;
            ++myWhitespaceCounter;
            if (axis == Axis::VERTICAL) {
                strip->setX(strip->getX() + configuration.getHorizontalSpacing());
                strip->setWidth(strip->getWidth() - 2.0f * configuration.getHorizontalSpacing());
            } else {
                strip->setY(strip->getY() + configuration.getVerticalSpacing());
                strip->setHeight(strip->getHeight() - 2.0f * configuration.getVerticalSpacing());
            }
            EdgePosition sideA, sideB;
            if (axis == Axis::VERTICAL) {
                if (b.getX() >= right(a)) {
                    sideA = EdgePosition::RIGHT;
                    sideB = EdgePosition::LEFT;
                } else if (a.getX() >= right(b)) {
                    sideA = EdgePosition::LEFT;
                    sideB = EdgePosition::RIGHT;
                } else {
                    continue;
                }
            } else {
                if (b.getY() >= a.getY()) {
                    sideA = EdgePosition::BOTTOM;
                    sideB = EdgePosition::TOP;
                } else if (a.getY() >= b.getY()) {
                    sideA = EdgePosition::TOP;
                    sideB = EdgePosition::BOTTOM;
                } else {
                    continue;
                }
            }
            myGraph.connect(EdgeOfLayoutNode(sideA, boxA, a.getId()), EdgeOfLayoutNode(sideB, boxB, b.getId()),
                            std::shared_ptr<LayoutNode>(strip));
        }
    }
}

void LayoutNodeConnector::connectToBorder(const std::vector<BoxPtr>& areas, EdgePosition position)
{
    LayoutNode& root = myOwner.root();
    const BoxPtr rootBox = EdgesOfLayoutNode::of(root);
    std::vector<BoxPtr> candidates;
    for (const BoxPtr& box : areas)
        if (myGraph.edgesOf(box->getNode(), position).empty())
            candidates.push_back(box);
    const auto& configuration = myOwner.configuration();
    const auto& padding = configuration.getPadding();
    const float hSpacing = configuration.getHorizontalSpacing();
    const float vSpacing = configuration.getVerticalSpacing();
    for (const BoxPtr& box : candidates) {
        LayoutNode& c = box->getNode();
        if (c.getId() == root.getId())
            continue;
        const std::string id = "whitespace_" + std::to_string(myWhitespaceCounter++) + data::toString(position);
        std::shared_ptr<Whitespace> strip;
        switch (position) {
        case EdgePosition::TOP:
            strip = std::make_shared<Whitespace>(id, Axis::HORIZONTAL, c.getWidth(), c.getY() - root.getY(), c.getX(),
                                                 root.getY());
            break;
        case EdgePosition::BOTTOM:
            strip = std::make_shared<Whitespace>(id, Axis::HORIZONTAL, c.getWidth(), bottom(root) - bottom(c), c.getX(),
                                                 bottom(c));
            break;
        case EdgePosition::LEFT:
            strip = std::make_shared<Whitespace>(id, Axis::VERTICAL, c.getX() - root.getX(), c.getHeight(), root.getX(),
                                                 c.getY());
            break;
        case EdgePosition::RIGHT:
            strip = std::make_shared<Whitespace>(id, Axis::VERTICAL, right(root) - right(c), c.getHeight(), right(c),
                                                 c.getY());
            break;
        }
        bool hit = false;
        for (const BoxPtr& other : areas)
            if (other->getNode().getId() != c.getId() && other->getNode().intersects(*strip)) {
                hit = true;
                break;
            }
        if (hit)
            continue;
        switch (position) {
        case EdgePosition::TOP:
            strip->setY(strip->getY() + padding.getTop());
            strip->setHeight(strip->getHeight() - (padding.getTop() + vSpacing));
            break;
        case EdgePosition::BOTTOM:
            strip->setY(strip->getY() + vSpacing);
            strip->setHeight(strip->getHeight() - (padding.getBottom() + vSpacing));
            break;
        case EdgePosition::LEFT:
            strip->setX(strip->getX() + padding.getLeft());
            strip->setWidth(strip->getWidth() - (padding.getLeft() + hSpacing));
            break;
        case EdgePosition::RIGHT:
            strip->setX(strip->getX() + hSpacing);
            strip->setWidth(strip->getWidth() - (padding.getRight() + hSpacing));
            break;
        }
        myGraph.connect(EdgeOfLayoutNode(position, rootBox, root.getId()), EdgeOfLayoutNode(position, box, c.getId()),
                        std::shared_ptr<LayoutNode>(strip));
    }
}

} // namespace tessel::layout::composition::internal
