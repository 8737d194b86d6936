#include "layout/composition/bric/util/FixAspectRatio.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"

namespace tessel::layout::composition::bric::util {

float FixAspectRatio::offset(int32_t n, float g)
{
    float sum = 0.0f;
    for (int32_t i = n - 1; i >= 0; --i)
        sum += g / std::ldexp(1.0f, i);
    return sum;
}

void FixAspectRatio::rescaleChildren(BricNode& n)
{
    if (n.isLeaf())
        return;
    BricNode& a = requireLeftChild(n);
    BricNode& b = requireRightChild(n);
    float ra = a.aspectRatio, rb = b.aspectRatio, r = n.aspectRatio;
    if (n.split == BricSplit::V) {
        a.aspectRatio = ra / (ra + rb) * r;
        b.aspectRatio = rb / (ra + rb) * r;
    } else {
        float h = rb * ra / (rb + ra);
        a.aspectRatio = r / (h / ra);
        b.aspectRatio = r / (h / rb);
    }
}

void FixAspectRatio::adjust(BricNode& node)
{
    forEachPreOrder(node, [](BricNode& n) { rescaleChildren(n); });
}

void FixAspectRatio::adjustFixedAspectRatio(BricNode& root, const BricConfiguration& configuration,
                                            const BricTransformation& transformation)
{
    std::vector<BricNode*> fixed;
    for (BricNode* leaf : flatten(root))
        if (leaf->value && leaf->value->getConstraints().isFixedAspectRatio())
            fixed.push_back(leaf);
    if (fixed.empty())
        return;
    BricLayoutUtils::updateLocations(root);
    if (root.isLeaf()) {
        float w = configuration.getSize().getWidth(), h = configuration.getSize().getHeight();
        float r = root.aspectRatio;
        if (r > w / h) {
            root.width = w;
            root.height = w / r;
        } else {
            root.width = r * h;
            root.height = h;
        }
        root.aspectRatio = root.width / root.height;
    } else {
        const float sx = transformation.getScaleX(), sy = transformation.getScaleY();
        for (BricNode* t : fixed) {
            // Each leaf works on the sizes the previous ones left.
            BricLayoutUtils::calculateSizeAndOffset(root);
            float dy = offset(t->location->getHorizontalSplitCount(), configuration.getVerticalSpacing() * 0.5f);
            float dx = offset(t->location->getVerticalSplitCount(), configuration.getHorizontalSpacing() * 0.5f);
            BricNode& p = requireParent(*t);
            if (!p.split)
                throw tessel::internal::InvalidArgument(std::string("Required value was null."));
            float a = t->value ? t->value->getAspectRatio() : t->aspectRatio;
            const float keptWidth = t->width, keptHeight = t->height;
            if (configuration.getForceFullCanvasSize()) {
                float w = t->width * sx, h = t->height * sy;
                if (*p.split == BricSplit::V)
                    w = a * h;
                else
                    h = w / a;
                t->width = (dx + w) / sx;
                t->height = (dy + h) / sy;
            } else if (*p.split == BricSplit::V) {
                // The leaf keeps its parent's height; its width is chosen so
                // that the block left after the spacing has exactly the ratio.
                float finalHeight = p.height * sy - dy;
                t->height = p.height;
                t->width = (a * finalHeight + dx) / sx;
            } else {
                float finalWidth = p.width * sx - dx;
                t->width = p.width;
                t->height = (finalWidth / a + dy) / sy;
            }
            const float tr = t->width / t->height, pr = p.aspectRatio;
            const float complement = *p.split == BricSplit::V ? pr - tr : tr * pr / (tr - pr);
            if (!(std::isfinite(complement) && complement > 0.0f)) {
                // The photo cannot take its ratio beside its sibling without
                // pushing the sibling to a negative size: it stays as placed.
                t->width = keptWidth;
                t->height = keptHeight;
                continue;
            }
            t->aspectRatio = t->targetAspectRatio = tr;
            BricNode& s = requireSibling(*t);
            s.aspectRatio = complement;
            adjust(s);
        }
    }
    BricLayoutUtils::calculateSizeAndOffset(root);
}

} // namespace tessel::layout::composition::bric::util
