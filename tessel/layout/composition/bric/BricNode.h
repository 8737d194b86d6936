#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/BricSplit.h"
#include "layout/composition/bric/Location.h"

namespace tessel::layout::composition::bric {

class BricNode;
using BricNodePtr = std::shared_ptr<BricNode>;

// One block of a composition tree: a leaf showing an item (or an empty
// place), or an inner block cut once into two children. The composition reads
// and writes the fields directly; a node owns its children, the parent is a
// back reference, and copies share items and locations.
class TESSEL_EXPORT BricNode
{
public:
    BricNode();

    std::optional<BricSplit> split;
    BricItemPtr value;
    LocationPtr location;
    std::vector<BricNodePtr> children;
    BricNode* parent = nullptr;
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float targetAspectRatio = 0.0f;
    float aspectRatio = 0.0f;
    float saliencyWeight = 1.0f;
    float saliencyAspectRatio = 0.0f;
    bool containsPosition = false;

    // A deep copy of the subtree, without parent.
    BricNodePtr copy() const;
    // Scales sizes and the descendants' positions; this node stays where it is.
    void scale(float sx, float sy);
    void translate(float dx, float dy);
    // Whether a node on the way to the root (the root's own cut excluded) is cut by split.
    bool hasSplitOnPath(BricSplit split) const;

    bool isLeaf() const { return children.empty(); }
    bool hasChildren() const { return !children.empty(); }

    // Structural: sizes, positions, cut, item, ratios and children; NaN equals nothing.
    bool operator==(const BricNode& other) const;
    int32_t hashCode() const;
    std::string toString() const;
};

// The tree operations the composition shares. Children are found among their
// siblings by identity, so that two equal siblings are still told apart.
// Appends child to parent; fails when the child already has a parent.
TESSEL_EXPORT void insert(BricNode& parent, BricNodePtr child);
TESSEL_EXPORT void removeChild(BricNode& parent, BricNode& child);
// Puts replacement at old's place among parent's children.
TESSEL_EXPORT void replaceChild(BricNode& parent, BricNode& old, BricNodePtr replacement);
TESSEL_EXPORT bool isLeftChild(const BricNode& node);
TESSEL_EXPORT BricNode& requireLeftChild(const BricNode& node);
TESSEL_EXPORT BricNode& requireRightChild(const BricNode& node);
TESSEL_EXPORT BricNode& requireParent(const BricNode& node);
TESSEL_EXPORT BricNode& requireSibling(const BricNode& node);
// The owning pointer of a node held by its parent (or the given root).
TESSEL_EXPORT BricNodePtr sharedOf(BricNode& node, const BricNodePtr& root);
// start plus the number of ancestors.
TESSEL_EXPORT int32_t nodeLevel(const BricNode& node, int32_t start);
// The node, then the first child's subtree, then the second child's.
template <typename Action>
void traversePreOrder(BricNode& node, Action&& action)
{
    action(node);
    if (!node.children.empty())
        traversePreOrder(*node.children[0], action);
    if (node.children.size() > 1)
        traversePreOrder(*node.children[1], action);
}
// Every node in pre-order.
TESSEL_EXPORT std::vector<BricNode*> preOrderSequence(BricNode& root);
// The leaves in pre-order.
TESSEL_EXPORT std::vector<BricNode*> flatten(BricNode& root);
// The leaves that carry an item, in pre-order.
TESSEL_EXPORT std::vector<BricNode*> filterValidLeafs(BricNode& root);
// The same into a list whose storage is reused.
TESSEL_EXPORT void filterValidLeafs(BricNode& root, std::vector<BricNode*>& out);
// The nodes with at least one child that has children, in pre-order.
TESSEL_EXPORT std::vector<BricNode*> filterBranches(BricNode& root);
// Whether candidate lies in [min(0.7, r), max(1.7, r)] for the node's reference ratio r.
TESSEL_EXPORT bool isAspectRatioAcceptable(const BricNode& node, float candidate);
// Whether every node has at most two children.
TESSEL_EXPORT bool isBinaryTree(BricNode& root);

} // namespace tessel::layout::composition::bric
