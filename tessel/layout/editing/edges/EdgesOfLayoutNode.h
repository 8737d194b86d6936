#pragma once

#include <array>
#include <memory>

#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/edges/Edge.h"
#include "layout/editing/edges/ResizeChanges.h"

namespace tessel::layout::composition::internal::node::edges {

class EdgeOfLayoutNode;
class EdgesOfLayoutNode;
using BoxPtr = std::shared_ptr<EdgesOfLayoutNode>;

// The box of a node: the node and its four sides, a snapshot of the node's
// rectangle that only resize keeps in step with the node.
class TESSEL_EXPORT EdgesOfLayoutNode : public std::enable_shared_from_this<EdgesOfLayoutNode>
{
public:
    EdgesOfLayoutNode(composition::node::LayoutNode* node, Edge left, Edge right, Edge top, Edge bottom);

    // The box of a node's current rectangle, the corner points shared by the
    // two sides that meet there.
    static BoxPtr of(composition::node::LayoutNode& node);

    composition::node::LayoutNode& getNode() const { return *myNode; }
    const Edge& getLeft() const { return myLeft; }
    const Edge& getRight() const { return myRight; }
    const Edge& getTop() const { return myTop; }
    const Edge& getBottom() const { return myBottom; }
    bool isParentPlaceholder() const { return myParentIsPlaceholder; }

    // left, right, top, bottom.
    std::array<Edge, 4> sides() const { return {myLeft, myRight, myTop, myBottom}; }
    const Edge& edgeAt(data::EdgePosition position) const;
    EdgeOfLayoutNode sideAt(data::EdgePosition position);
    // Moves the leading side by startChange and the trailing side by
    // endChange, in the node (with its children) and in the box.
    void resize(data::Axis axis, ResizeChanges changes);

    // The four edges; the node takes no part.
    bool operator==(const EdgesOfLayoutNode& other) const;
    int32_t hashCode() const;

private:
    composition::node::LayoutNode* myNode;
    Edge myLeft, myRight, myTop, myBottom;
    bool myParentIsPlaceholder;
};

} // namespace tessel::layout::composition::internal::node::edges
