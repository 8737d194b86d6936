#include "layout/editing/edges/EdgesOfLayoutNode.h"

#include "layout/editing/edges/EdgeOfLayoutNode.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::internal::node::edges {

using composition::node::LayoutNode;
using composition::node::NodeType;
using data::Axis;
using data::EdgePosition;
using geometry::MutablePointF;

EdgesOfLayoutNode::EdgesOfLayoutNode(LayoutNode* node, Edge left, Edge right, Edge top, Edge bottom)
    : myNode(node), myLeft(std::move(left)), myRight(std::move(right)), myTop(std::move(top)),
      myBottom(std::move(bottom)),
      myParentIsPlaceholder(node && node->getParent() && node->getParent()->getType() == NodeType::PLACEHOLDER)
{
}

BoxPtr EdgesOfLayoutNode::of(LayoutNode& node)
{
    const float x = node.getX();
    const float y = node.getY();
    const float right = x + node.getWidth();
    const float bottom = y + node.getHeight();
    auto topLeft = std::make_shared<MutablePointF>(x, y);
    auto topRight = std::make_shared<MutablePointF>(right, y);
    auto bottomLeft = std::make_shared<MutablePointF>(x, bottom);
    auto bottomRight = std::make_shared<MutablePointF>(right, bottom);
    return std::make_shared<EdgesOfLayoutNode>(&node, Edge(topLeft, bottomLeft, EdgePosition::LEFT),
                                               Edge(topRight, bottomRight, EdgePosition::RIGHT),
                                               Edge(topLeft, topRight, EdgePosition::TOP),
                                               Edge(bottomLeft, bottomRight, EdgePosition::BOTTOM));
}

const Edge& EdgesOfLayoutNode::edgeAt(EdgePosition position) const
{
    switch (position) {
    case EdgePosition::TOP:
        return myTop;
    case EdgePosition::BOTTOM:
        return myBottom;
    case EdgePosition::LEFT:
        return myLeft;
    case EdgePosition::RIGHT:
        break;
    }
    return myRight;
}

EdgeOfLayoutNode EdgesOfLayoutNode::sideAt(EdgePosition position)
{
    return EdgeOfLayoutNode(position, shared_from_this(), myNode->getId());
}

void EdgesOfLayoutNode::resize(Axis axis, ResizeChanges changes)
{
    if (axis == Axis::VERTICAL) {
        myLeft.shift(Axis::VERTICAL, changes.startChange, changes.endChange);
        myRight.shift(Axis::VERTICAL, changes.startChange, changes.endChange);
        myNode->translateBy(0.0f, changes.startChange);
        myNode->resizeHeight(myNode->getHeight() - (changes.startChange - changes.endChange));
    } else {
        myTop.shift(Axis::HORIZONTAL, changes.startChange, changes.endChange);
        myBottom.shift(Axis::HORIZONTAL, changes.startChange, changes.endChange);
        myNode->translateBy(changes.startChange, 0.0f);
        myNode->resizeWidth(myNode->getWidth() - (changes.startChange - changes.endChange));
    }
}

bool EdgesOfLayoutNode::operator==(const EdgesOfLayoutNode& other) const
{
    return this == &other ||
           (myLeft == other.myLeft && myRight == other.myRight && myTop == other.myTop && myBottom == other.myBottom);
}

int32_t EdgesOfLayoutNode::hashCode() const
{
    using tessel::util::internal::combine;
    return combine(combine(combine(myLeft.hashCode(), myRight.hashCode()), myTop.hashCode()), myBottom.hashCode());
}

} // namespace tessel::layout::composition::internal::node::edges
