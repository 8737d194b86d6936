#include "layout/composition/autolayout/TreeDecoration.h"

#include "base/InvalidState.h"
#include "layout/editing/decoration/LayoutDecorator.h"

namespace tessel::layout::composition {

using data::LayoutType;

void TreeDecoration::placeTexts(const node::LayoutNodePtr& root, const data::LayoutDescription& description)
{
    node::LayoutDecorator().placeTextItems(root, description);
}

void TreeDecoration::decorate(const node::LayoutNodePtr& root, const data::LayoutDescription& description)
{
    const LayoutType& type = description.getConfiguration().getLayoutType();
    const node::LayoutDecorator decorator;
    switch (type.getKind()) {
    case LayoutType::Kind::Default:
    case LayoutType::Kind::Salon:
    case LayoutType::Kind::Elegant:
        return;
    case LayoutType::Kind::CrookedDelight:
        decorator.applyCrookedDelight(root, description, type.getAngle());
        return;
    case LayoutType::Kind::RoundCorners:
        decorator.applyRoundCorners(*root, type.getRadiusTopLeft(), type.getRadiusTopRight(),
                                    type.getRadiusBottomRight(), type.getRadiusBottomLeft());
        return;
    case LayoutType::Kind::RoundCornersWithInnerBorder:
        decorator.applyRoundCornersWithInnerBorder(*root, type.getRadiusTopLeft(), type.getRadiusTopRight(),
                                                   type.getRadiusBottomRight(), type.getRadiusBottomLeft(),
                                                   type.getPadding(), type.getInnerBorderThickness());
        return;
    }
    throw tessel::internal::InvalidState("Unknown layout type " + type.toString());
}

} // namespace tessel::layout::composition
