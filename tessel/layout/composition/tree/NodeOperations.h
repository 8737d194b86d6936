#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/InvalidState.h"
#include "layout/composition/tree/MutableNode.h"
#include "layout/composition/tree/PreOrderSequence.h"

// The tree operations both node trees share. A child is found among its
// siblings by identity, not by equality: two structurally equal siblings (two
// empty places of one size) are still told apart. Operations that speak of a
// left and a right child read the first two children as the halves of a cut.
namespace tessel::layout::composition::tree {

// Appends child; fails, changing nothing, when the child already has a parent.
template <MutableNode N>
void insert(N& parent, std::shared_ptr<N> child)
{
    if (nodeParent(*child))
        throw ::tessel::internal::InvalidState(std::string("Can't insert node because it already has a parent."));
    setNodeParent(*child, &parent);
    nodeChildrenForUpdate(parent).push_back(std::move(child));
}

template <MutableNode N>
void remove(N& parent, N& child)
{
    if (nodeParent(child) != &parent)
        throw ::tessel::internal::InvalidState(std::string("Can't remove node because this is not the parent."));
    auto& children = nodeChildrenForUpdate(parent);
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    setNodeParent(child, static_cast<N*>(nullptr));
    if (it != children.end())
        children.erase(it);
}

// Puts replacement at old's place. The replacement's former parent, if any,
// is left as it was.
template <MutableNode N>
void replaceChild(N& parent, N& old, std::shared_ptr<N> replacement)
{
    if (nodeParent(old) != &parent)
        throw ::tessel::internal::InvalidState(std::string("Can't replace node because this is not the parent."));
    auto& children = nodeChildrenForUpdate(parent);
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &old; });
    if (it == children.end())
        throw ::tessel::internal::InvalidState(std::string("Can't replace node because node is not a child."));
    setNodeParent(*replacement, &parent);
    setNodeParent(old, static_cast<N*>(nullptr));
    *it = std::move(replacement);
}

template <Node N>
bool isLeaf(const N& node)
{
    return nodeChildren(node).empty();
}

template <Node N>
bool hasChildren(const N& node)
{
    return !nodeChildren(node).empty();
}

template <Node N>
N& requireLeftChild(const N& node)
{
    const auto& children = nodeChildren(node);
    if (children.empty())
        throw ::tessel::internal::InvalidState(std::string("Node should have a left child"));
    return *children[0];
}

template <Node N>
N& requireRightChild(const N& node)
{
    const auto& children = nodeChildren(node);
    if (children.size() < 2)
        throw ::tessel::internal::InvalidState(std::string("Node should have a right child"));
    return *children[1];
}

template <Node N>
N& requireParent(const N& node)
{
    N* parent = nodeParent(node);
    if (!parent)
        throw ::tessel::internal::InvalidState(std::string("Node should be attached to a parent"));
    return *parent;
}

// The other half of the parent's cut.
template <Node N>
N& requireSibling(const N& node)
{
    const N* parent = nodeParent(node);
    if (!parent || nodeChildren(*parent).size() < 2)
        throw ::tessel::internal::InvalidState(std::string("Node should contained a sibling"));
    const auto& children = nodeChildren(*parent);
    return children[0].get() == &node ? *children[1] : *children[0];
}

template <Node N>
bool isLeftChild(const N& node)
{
    const N* parent = nodeParent(node);
    return parent && !nodeChildren(*parent).empty() && nodeChildren(*parent).front().get() == &node;
}

// The number of ancestors; 0 for a root.
template <Node N>
int32_t depth(const N& node)
{
    int32_t d = 0;
    for (const N* p = nodeParent(node); p; p = nodeParent(*p))
        ++d;
    return d;
}

// The node, then the first child's subtree, then the second child's.
template <Node N, typename Action>
void forEachPreOrder(N& node, Action&& action)
{
    action(node);
    const auto& children = nodeChildren(node);
    if (!children.empty())
        forEachPreOrder(*children[0], action);
    if (children.size() > 1)
        forEachPreOrder(*children[1], action);
}

template <Node N>
PreOrderSequence<N> preOrderSequence(N& root)
{
    return PreOrderSequence<N>(root);
}

// The node, then its parent, and so on up to the root.
template <Node N, typename Action>
void forSelfAndAncestors(N& node, Action&& action)
{
    for (N* n = &node; n; n = nodeParent(*n))
        action(*n);
}

// Whether no node of the subtree has more than two children.
template <Node N>
bool isBinaryTree(N& root)
{
    for (N* n : preOrderSequence(root))
        if (nodeChildren(*n).size() > 2)
            return false;
    return true;
}

// Numbers the leaves 0, 1, 2 … from left to right, continuing after the
// entries the index already holds.
template <Node N>
std::unordered_map<const N*, int32_t>& indexLeaves(N& node, std::unordered_map<const N*, int32_t>& index)
{
    forEachPreOrder(node, [&](N& n) {
        if (nodeChildren(n).empty()) {
            const auto next = static_cast<int32_t>(index.size());
            index[&n] = next;
        }
    });
    return index;
}

} // namespace tessel::layout::composition::tree
