#include "layout/composition/bric/alignment/AddSpacing.h"

#include "base/InvalidState.h"
#include "layout/composition/bric/util/FixAspectRatio.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric::alignment {

void AddSpacing::apply(BricNode& n, int32_t v, int32_t h)
{
    if (n.isLeaf() && !n.value)
        return;
    if (myHorizontalSpacing == 0.0f && myVerticalSpacing == 0.0f)
        return;
    n.width -= util::FixAspectRatio::offset(v, myHorizontalSpacing * 0.5f);
    n.height -= util::FixAspectRatio::offset(h, myVerticalSpacing * 0.5f);
    n.aspectRatio = n.width / n.height;
    if (BricNode* p = n.parent) {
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
    if (n.hasChildren()) {
        const bool vertical = n.split == BricSplit::V;
        for (const auto& child : n.children)
            apply(*child, vertical ? v + 1 : v, vertical ? h : h + 1);
    }
    if (n.width < 0.0f || n.height < 0.0f)
        throw tessel::internal::InvalidState(
            "Something went wrong. The placeholders width and height have to be bigger than 0 but where " +
            tessel::util::internal::floatText(n.width) + " and " + tessel::util::internal::floatText(n.height) +
            ". This can be caused by trying to fit too many images with a spacing between them.");
}

} // namespace tessel::layout::composition::bric::alignment
