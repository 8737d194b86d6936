#include "layout/composition/bric/alignment/BricNaiveScale.h"

#include "layout/composition/bric/alignment/BricAlignCenter.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "layout/composition/bric/util/FixAspectRatio.h"

namespace tessel::layout::composition::bric::alignment {

void BricNaiveScale::apply(BricNode& root)
{
    if (root.isLeaf() && root.value && root.value->getConstraints().isFixedAspectRatio()) {
        BricAlignCenter(myConfiguration).apply(root);
        return;
    }
    const float w = mySize.getWidth(), h = mySize.getHeight();
    root.aspectRatio = root.targetAspectRatio = w / h;
    root.width = w;
    root.height = h;
    forEachPreOrder(root, [](BricNode& n) { util::FixAspectRatio::rescaleChildren(n); });
    util::BricLayoutUtils::calculateSizeAndOffset(root);
}

} // namespace tessel::layout::composition::bric::alignment
