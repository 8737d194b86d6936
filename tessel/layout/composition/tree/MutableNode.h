#pragma once

#include "layout/composition/tree/Node.h"

namespace tessel::layout::composition::tree {

// A node whose position, height and parent can be written, and whose children
// the tree operations may rearrange. The width stays read-only here: each tree
// changes it through its own resizing rules.
template <typename N>
concept MutableNode = Node<N> && requires(N& node, N* parent, float value) {
    { nodeChildrenForUpdate(node) } -> std::same_as<std::vector<std::shared_ptr<N>>&>;
    setNodeParent(node, parent);
    setNodeX(node, value);
    setNodeY(node, value);
    setNodeHeight(node, value);
};

} // namespace tessel::layout::composition::tree
