#include "layout/composition/bric/generator/SalonTreeGenerator.h"

#include "base/InvalidArgument.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::bric::generator {

namespace {
bool isEmptyLeaf(const BricNode& n)
{
    return !n.value && n.children.empty();
}
} // namespace

bool SalonTreeGenerator::startAllowed(const Location& l, BricSplit s)
{
    return (l.isLeftMost() && l.isTopMost()) || (l.isLeftMost() && l.isBottomMost() && s == BricSplit::V) ||
           (l.isRightMost() && l.isTopMost() && s == BricSplit::H);
}

bool SalonTreeGenerator::endAllowed(const Location& l, BricSplit s)
{
    return (l.isRightMost() && l.isBottomMost()) || (l.isRightMost() && l.isTopMost() && s == BricSplit::V) ||
           (l.isLeftMost() && l.isBottomMost() && s == BricSplit::H);
}

int32_t SalonTreeGenerator::splitCount(int32_t m)
{
    const float f = myRandom.nextFloat();
    return tessel::util::internal::truncateToInt32(static_cast<float>(m) * (f * 0.4f + 0.3f));
}

void SalonTreeGenerator::buildSubtree(std::vector<BricItemPtr>& free, std::vector<BricItemPtr> positioned, int32_t n,
                                      BricNode& node, const geometry::Size& canvasSize, float aspectRatio,
                                      const LocationPtr& location)
{
    DefaultTreeGenerator::buildSubtree(free, std::move(positioned), n, node, canvasSize, aspectRatio, location);
    if (node.isLeaf()) {
        extendWithPlaceholder(node, location);
    } else if (node.children[0]->isLeaf() && node.children[1]->isLeaf()) {
        BricNodePtr first = node.children[0], second = node.children[1];
        extendWithPlaceholder(*first, first->location);
        extendWithPlaceholder(*second, second->location);
    }
}

void SalonTreeGenerator::extendWithPlaceholder(BricNode& node, const LocationPtr& location)
{
    if (myRandom.nextFloat() > 0.8f)
        return;
    const Location& l = *location;
    if (!l.isCorner() && myRandom.nextBoolean())
        return;
    BricSplit s;
    const bool touchesTopOrBottom = l.isTopMost() || l.isBottomMost();
    if (l.isLeftMost() && l.isRightMost())
        s = BricSplit::V;
    else if (l.isTopMost() && l.isBottomMost())
        s = BricSplit::H;
    else if (l.isLeftMost())
        s = touchesTopOrBottom ? randomSplit(myRandom) : BricSplit::V;
    else if (!l.isRightMost())
        s = BricSplit::H;
    else
        s = touchesTopOrBottom ? randomSplit(myRandom) : BricSplit::V;
    const bool stripFirst = startAllowed(l, s);
    const float f1 = myRandom.nextFloat();
    const float f2 = myRandom.nextFloat();

    BricNodePtr copy = node.copy();
    node.split = s;
    node.value.reset();
    auto placeholder = std::make_shared<BricNode>();
    placeholder->containsPosition = true;
    if (stripFirst) {
        insert(node, placeholder);
        insert(node, copy);
        placeholder->location = l.firstChildLocation(s);
        copy->location = l.secondChildLocation(s);
    } else {
        insert(node, copy);
        insert(node, placeholder);
        copy->location = l.firstChildLocation(s);
        placeholder->location = l.secondChildLocation(s);
    }
    const float r = (f1 * 0.4f + 0.1f) * (f2 * 0.4f + 0.8f);
    const float a = node.aspectRatio;
    if (s == BricSplit::V) {
        placeholder->aspectRatio = a * r;
        copy->aspectRatio = (1.0f - r) * a;
    } else {
        placeholder->aspectRatio = a / r;
        copy->aspectRatio = a / (1.0f - r);
    }
    placeholder->targetAspectRatio = placeholder->aspectRatio;
    copy->targetAspectRatio = copy->aspectRatio;
    for (BricNode* n = copy.get(); n; n = n->parent)
        n->containsPosition = true;
}

void SalonTreeGenerator::adjustChildTargets(BricNode& node, BricNode& first, BricNode& second)
{
    DefaultTreeGenerator::adjustChildTargets(node, first, second);
    if (!node.split)
        throw tessel::internal::InvalidArgument(std::string("Required value was null."));
    const float p = myRandom.nextFloat() * 0.4f + 0.1f;
    const float t = node.targetAspectRatio;
    const bool vertical = *node.split == BricSplit::V;
    if (isEmptyLeaf(first)) {
        first.targetAspectRatio = vertical ? p * t : t / p;
        second.targetAspectRatio = vertical ? (1.0f - p) * t : t / (1.0f - p);
    } else if (isEmptyLeaf(second)) {
        second.targetAspectRatio = vertical ? p * t : t / p;
        first.targetAspectRatio = vertical ? (1.0f - p) * t : t / (1.0f - p);
    }
}

bool SalonTreeGenerator::adjustTree(BricNode& root)
{
    bool changed = false;
    forEachPreOrder(root, [&](BricNode& node) {
        if (node.isLeaf())
            return;
        const BricSplit preferred = node.saliencyAspectRatio > 1.0f ? BricSplit::H : BricSplit::V;
        const bool keepRule = !myUsingSaliency || node.split == preferred || myRandom.nextBoolean();
        if (keepRule) {
            // Only blocks that reach the page edge across the new cut may turn.
            if (node.targetAspectRatio < node.aspectRatio) {
                if (node.location && node.location->touchesOuterEdge(BricSplit::H, node.containsPosition)) {
                    node.split = BricSplit::H;
                    changed = true;
                }
            } else if (node.targetAspectRatio > node.aspectRatio) {
                if (node.location && node.location->touchesOuterEdge(BricSplit::V, node.containsPosition)) {
                    node.split = BricSplit::V;
                    changed = true;
                }
            }
        } else {
            node.split = preferred;
            changed = true;
        }
        adjustChildTargets(node, requireLeftChild(node), requireRightChild(node));
    });
    if (changed)
        util::BricLayoutUtils::updateLocations(root);
    return changed;
}

} // namespace tessel::layout::composition::bric::generator
