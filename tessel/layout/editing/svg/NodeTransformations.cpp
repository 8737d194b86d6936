#include "layout/editing/svg/NodeTransformations.h"

#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::svg {

void revertTransformations(node::LayoutNode& node)
{
    if (!node.isTransformationsApplied())
        return;
    if (node.getMask() && node.getMask()->getTransformation())
        node.getMask()->getTransformation()->revert(node);
    for (const node::LayoutNodePtr& child : node.getChildren())
        revertTransformations(*child);
    node.setTransformationsApplied(false);
}

void applyTransformations(node::LayoutNode& node)
{
    if (node.isTransformationsApplied())
        return;
    if (node.getMask() && node.getMask()->getTransformation())
        node.getMask()->getTransformation()->apply(node);
    for (const node::LayoutNodePtr& child : node.getChildren())
        applyTransformations(*child);
    node.setTransformationsApplied(true);
}

} // namespace tessel::layout::composition::svg
