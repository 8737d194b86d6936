#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace tessel::layout::composition::tree {

// Read access shared by the composition tree and the editable layout tree: a
// rectangle in layout units, the owned children (first child first) and the
// parent that holds the node. A node type takes part by offering these as free
// functions beside it, so the tree operations below work on either tree
// without a virtual call on the composition's hot paths.
template <typename N>
concept Node = requires(const N& node) {
    { nodeChildren(node) } -> std::same_as<const std::vector<std::shared_ptr<N>>&>;
    { nodeParent(node) } -> std::same_as<N*>;
    { nodeX(node) } -> std::same_as<float>;
    { nodeY(node) } -> std::same_as<float>;
    { nodeWidth(node) } -> std::same_as<float>;
    { nodeHeight(node) } -> std::same_as<float>;
};

} // namespace tessel::layout::composition::tree
