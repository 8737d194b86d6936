#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/BricSplit.h"
#include "layout/composition/bric/Location.h"
#include "layout/composition/tree/NodeOperations.h"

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

// The composition tree takes part in the shared tree operations.
inline const std::vector<BricNodePtr>& nodeChildren(const BricNode& node) { return node.children; }
inline std::vector<BricNodePtr>& nodeChildrenForUpdate(BricNode& node) { return node.children; }
inline BricNode* nodeParent(const BricNode& node) { return node.parent; }
inline void setNodeParent(BricNode& node, BricNode* parent) { node.parent = parent; }
inline float nodeX(const BricNode& node) { return node.x; }
inline float nodeY(const BricNode& node) { return node.y; }
inline float nodeWidth(const BricNode& node) { return node.width; }
inline float nodeHeight(const BricNode& node) { return node.height; }
inline void setNodeX(BricNode& node, float x) { node.x = x; }
inline void setNodeY(BricNode& node, float y) { node.y = y; }
inline void setNodeHeight(BricNode& node, float height) { node.height = height; }

using tree::forEachPreOrder;
using tree::insert;
using tree::isBinaryTree;
using tree::isLeftChild;
using tree::preOrderSequence;
using tree::remove;
using tree::replaceChild;
using tree::requireLeftChild;
using tree::requireParent;
using tree::requireRightChild;
using tree::requireSibling;

// The owning pointer of a node held by its parent (or the given root).
TESSEL_EXPORT BricNodePtr sharedOf(BricNode& node, const BricNodePtr& root);
// start plus the number of ancestors.
inline int32_t nodeLevel(const BricNode& node, int32_t start) { return start + tree::depth(node); }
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

} // namespace tessel::layout::composition::bric
