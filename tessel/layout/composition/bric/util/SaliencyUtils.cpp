#include "layout/composition/bric/util/SaliencyUtils.h"

#include "layout/composition/data/ImageItem.h"

namespace tessel::layout::composition::bric::util {

std::optional<float> SaliencyUtils::calculateSaliencyAspectRatio(BricNode& node, XorWowRandom& random, bool enabled)
{
    if (!enabled)
        return std::nullopt;
    if (node.hasChildren()) {
        BricNode& a = requireLeftChild(node);
        BricNode& b = requireRightChild(node);
        auto s1 = calculateSaliencyAspectRatio(a, random, true);
        auto s2 = calculateSaliencyAspectRatio(b, random, true);
        if (!s1 || !s2)
            return std::nullopt;
        node.saliencyAspectRatio = combinedAspectRatio(node.split.value_or(BricSplit::H), *s1, *s2);
        node.saliencyWeight = (a.saliencyWeight + b.saliencyWeight) / (*s1 + *s2);
        return node.saliencyAspectRatio;
    }
    const item::ImageItem* image = node.value ? node.value->getImageItem() : nullptr;
    if (image && image->hasSaliencyMap() && !node.value->getConstraints().isFixedAspectRatio()) {
        float r = random.element(node.value->getPossibleAspectRatios());
        node.saliencyAspectRatio = r;
        node.aspectRatio = r;
    } else {
        node.saliencyAspectRatio = node.aspectRatio;
    }
    return node.saliencyAspectRatio;
}

} // namespace tessel::layout::composition::bric::util
