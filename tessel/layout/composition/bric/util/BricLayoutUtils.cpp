#include "layout/composition/bric/util/BricLayoutUtils.h"

namespace tessel::layout::composition::bric::util {

float BricLayoutUtils::calculateAspectRatio(BricNode& node)
{
    if (node.isLeaf())
        return node.aspectRatio;
    float a = calculateAspectRatio(requireLeftChild(node));
    float b = calculateAspectRatio(requireRightChild(node));
    node.aspectRatio = combinedAspectRatio(node.split.value_or(BricSplit::H), a, b);
    return node.aspectRatio;
}

void BricLayoutUtils::updateLocations(BricNode& node)
{
    if (node.isLeaf())
        return;
    if (!node.parent)
        node.location = std::make_shared<Location>();
    if (!node.split)
        return;
    if (!node.children.empty()) {
        node.children[0]->location = node.location->firstChildLocation(*node.split);
        updateLocations(*node.children[0]);
    }
    if (node.children.size() > 1) {
        node.children[1]->location = node.location->secondChildLocation(*node.split);
        updateLocations(*node.children[1]);
    }
}

void BricLayoutUtils::sizeAndOffsetStep(BricNode& n)
{
    BricNode* p = n.parent;
    if (!p) {
        n.height = n.width / n.aspectRatio;
        return;
    }
    if (p->split == BricSplit::V) {
        n.height = p->height;
        n.width = n.height * n.aspectRatio;
    } else {
        n.width = p->width;
        n.height = n.width / n.aspectRatio;
    }
    if (isLeftChild(n)) {
        n.x = p->x;
        n.y = p->y;
    } else if (p->split == BricSplit::H) {
        n.y = p->y + p->height - n.height;
        n.x = p->x;
    } else {
        n.x = p->x + p->width - n.width;
        n.y = p->y;
    }
}

void BricLayoutUtils::calculateSizeAndOffset(BricNode& root)
{
    forEachPreOrder(root, [](BricNode& n) { sizeAndOffsetStep(n); });
}

} // namespace tessel::layout::composition::bric::util
