#include "layout/composition/bric/BricNode.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidState.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric {

using namespace util::internal;
using tessel::internal::InvalidState;

BricNode::BricNode() : location(std::make_shared<Location>()) {}

BricNodePtr BricNode::copy() const
{
    auto result = std::make_shared<BricNode>();
    result->width = width;
    result->height = height;
    result->x = x;
    result->y = y;
    result->split = split;
    result->value = value;
    result->targetAspectRatio = targetAspectRatio;
    result->aspectRatio = aspectRatio;
    result->containsPosition = containsPosition;
    result->saliencyWeight = saliencyWeight;
    result->saliencyAspectRatio = saliencyAspectRatio;
    result->location = location;
    result->children.reserve(children.size());
    for (const auto& child : children) {
        BricNodePtr c = child->copy();
        c->parent = nullptr;
        insert(*result, c);
    }
    return result;
}

void BricNode::scale(float sx, float sy)
{
    width *= sx;
    height *= sy;
    aspectRatio = width / height;
    targetAspectRatio = width / height;
    for (const auto& child : children) {
        child->x *= sx;
        child->y *= sy;
        child->scale(sx, sy);
    }
}

void BricNode::translate(float dx, float dy)
{
    x += dx;
    y += dy;
    for (const auto& child : children)
        child->translate(dx, dy);
}

bool BricNode::hasSplitOnPath(BricSplit s) const
{
    for (const BricNode* n = this; n; n = n->parent) {
        if (!n->parent)
            return false;
        if (n->split == s)
            return true;
    }
    return false;
}

bool BricNode::operator==(const BricNode& o) const
{
    if (width != o.width || height != o.height || x != o.x || y != o.y || split != o.split)
        return false;
    if (static_cast<bool>(value) != static_cast<bool>(o.value) || (value && !value->equals(*o.value)))
        return false;
    if (targetAspectRatio != o.targetAspectRatio || aspectRatio != o.aspectRatio ||
        children.size() != o.children.size())
        return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!(*children[i] == *o.children[i]))
            return false;
    return containsPosition == o.containsPosition && saliencyAspectRatio == o.saliencyAspectRatio &&
           saliencyWeight == o.saliencyWeight;
}

int32_t BricNode::hashCode() const
{
    int32_t h = hashFloatNumber(width);
    h = combine(h, hashFloatNumber(height));
    h = combine(h, hashFloatNumber(x));
    h = combine(h, hashFloatNumber(y));
    h = combine(h, split ? static_cast<int32_t>(*split) + 1 : 0);
    h = combine(h, value ? value->hashCode() : 0);
    h = combine(h, hashFloatNumber(targetAspectRatio));
    h = combine(h, hashFloatNumber(aspectRatio));
    h = combine(h, hashList(children, [](const BricNodePtr& c) { return c->hashCode(); }));
    h = combine(h, hashBool(containsPosition));
    h = combine(h, hashFloatNumber(saliencyAspectRatio));
    return combine(h, hashFloatNumber(saliencyWeight));
}

std::string BricNode::toString() const
{
    return "BricNode(width=" + floatText(width) + ", height=" + floatText(height) + ", x=" + floatText(x) +
           ", y=" + floatText(y) + ", split=" + (split ? bric::toString(*split) : "null") +
           ", aspectRatio=" + floatText(aspectRatio) + ", targetAspectRatio=" + floatText(targetAspectRatio) +
           ", value.id=" + (value ? value->getId().toString() : "null") +
           ", containsPosition=" + (containsPosition ? "true" : "false") +
           ", saliencyAspectRatio = " + floatText(saliencyAspectRatio) +
           ", saliencyWeight = " + floatText(saliencyWeight) + ")";
}

BricNodePtr sharedOf(BricNode& node, const BricNodePtr& root)
{
    if (!node.parent)
        return root.get() == &node ? root : nullptr;
    for (const auto& c : node.parent->children)
        if (c.get() == &node)
            return c;
    return nullptr;
}

namespace {
template <typename Keep>
void collect(BricNode& node, std::vector<BricNode*>& out, const Keep& keep)
{
    if (keep(node))
        out.push_back(&node);
    for (const auto& c : node.children)
        collect(*c, out, keep);
}
} // namespace

std::vector<BricNode*> flatten(BricNode& root)
{
    std::vector<BricNode*> out;
    collect(root, out, [](BricNode& n) { return n.isLeaf(); });
    return out;
}

std::vector<BricNode*> filterValidLeafs(BricNode& root)
{
    std::vector<BricNode*> out;
    filterValidLeafs(root, out);
    return out;
}

void filterValidLeafs(BricNode& root, std::vector<BricNode*>& out)
{
    out.clear();
    collect(root, out, [](BricNode& n) { return n.isLeaf() && n.value; });
}

std::vector<BricNode*> filterBranches(BricNode& root)
{
    std::vector<BricNode*> out;
    collect(root, out, [](BricNode& n) {
        return std::any_of(n.children.begin(), n.children.end(), [](const BricNodePtr& c) { return c->hasChildren(); });
    });
    return out;
}

bool isAspectRatioAcceptable(const BricNode& node, float candidate)
{
    float r = node.value ? node.value->getImageAspectRatio() : node.aspectRatio;
    if (std::isnan(r))
        return false;
    return std::min(0.7f, r) <= candidate && candidate <= std::max(1.7f, r);
}

} // namespace tessel::layout::composition::bric
