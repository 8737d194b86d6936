#include "layout/composition/autolayout/AutoLayoutDecorator.h"

#include "base/UnsupportedOperation.h"
#include "layout/composition/autolayout/TreeDecoration.h"
#include "layout/composition/node/AutoLayoutMapper.h"

namespace tessel::layout::composition {

using data::LayoutType;

data::AutoLayoutPtr AutoLayoutDecorator::styled(const data::AutoLayout& layout, const LayoutType& type) const
{
    const AutoLayoutMapper mapper;
    auto root = mapper.toLayoutNode(layout);
    const data::LayoutDescription styledDescription =
        myDescription.modifyConfiguration([&](data::LayoutConfiguration::Builder& b) { b.setLayoutType(type); });
    TreeDecoration::decorate(root, styledDescription);
    return mapper.toAutoLayout(*root);
}

data::AutoLayoutPtr AutoLayoutDecorator::applyCrookedDelight(const data::AutoLayout& layout, float angle) const
{
    return styled(layout, LayoutType::CrookedDelight(angle));
}

data::AutoLayoutPtr AutoLayoutDecorator::applyRoundCorners(const data::AutoLayout& layout, float topLeft,
                                                           float topRight, float bottomRight, float bottomLeft) const
{
    return styled(layout, LayoutType::RoundCorners(topLeft, topRight, bottomRight, bottomLeft));
}

data::AutoLayoutPtr AutoLayoutDecorator::applyRoundCornersWithInnerBorder(const data::AutoLayout& layout, float topLeft,
                                                                          float topRight, float bottomRight,
                                                                          float bottomLeft, float padding,
                                                                          float innerBorderThickness) const
{
    return styled(layout, LayoutType::RoundCornersWithInnerBorder(topLeft, topRight, bottomRight, bottomLeft, padding,
                                                                  innerBorderThickness));
}

data::AutoLayoutPtr AutoLayoutDecorator::apply(const data::AutoLayout& layout, const LayoutType& type) const
{
    switch (type.getKind()) {
    case LayoutType::Kind::Elegant:
    case LayoutType::Kind::Salon:
        throw tessel::internal::UnsupportedOperation(
            type.toString() +
            " is not supported here. Please apply this in the LayoutConfiguration during the layout generation process.");
    case LayoutType::Kind::CrookedDelight:
    case LayoutType::Kind::RoundCorners:
    case LayoutType::Kind::RoundCornersWithInnerBorder:
        return styled(layout, type);
    default:
        throw tessel::internal::UnsupportedOperation("unknown style: " + type.toString());
    }
}

data::AutoLayoutPtr AutoLayoutDecorator::removeMasks(const data::AutoLayout& layout) const
{
    const AutoLayoutMapper mapper;
    auto root = mapper.toLayoutNode(layout);
    for (node::LayoutNode* n : root->collect(true, true))
        if (n->getType() == node::NodeType::IMAGE)
            n->setMask(nullptr);
    return mapper.toAutoLayout(*root);
}

} // namespace tessel::layout::composition
