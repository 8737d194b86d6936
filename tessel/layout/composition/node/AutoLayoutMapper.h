#pragma once

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition {

// Converts finished layouts into editable node trees and back. In the tree
// every caption sits in a group with its photo; layouts have no groups.
class TESSEL_EXPORT AutoLayoutMapper
{
public:
    // Fails as an invalid argument when a caption's photo is missing.
    node::LayoutNodePtr toLayoutNode(const data::AutoLayout& layout) const;
    // Groups are dissolved at every level, so captioned photos of nested
    // layouts keep their photo and caption.
    data::AutoLayoutPtr toAutoLayout(const node::LayoutNode& node) const;
    // One area of the node's kind; a caption needs its group of two.
    static data::LayoutAreaPtr toLayoutArea(const node::LayoutNode& node);
};

} // namespace tessel::layout::composition
