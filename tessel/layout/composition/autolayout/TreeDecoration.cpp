#include "layout/composition/autolayout/TreeDecoration.h"

#include "base/InvalidState.h"
#include "base/NotImplemented.h"
#include "layout/composition/data/HeadlineItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "layout/composition/data/TextItem.h"

namespace tessel::layout::composition {

using data::LayoutType;

void TreeDecoration::placeTexts(node::LayoutNode&, const data::LayoutDescription& description)
{
    for (const auto& item : description.getItems()->getItems())
        if (dynamic_cast<const item::TextItem*>(item.get()) || dynamic_cast<const item::HeadlineItem*>(item.get()) ||
            dynamic_cast<const item::ImageCaptionItem*>(item.get()))
            throw tessel::internal::NotImplemented("Placing " + item->toString() +
                                                   " into an automatic layout is not available yet.");
}

void TreeDecoration::decorate(node::LayoutNode&, const data::LayoutDescription& description)
{
    const LayoutType& type = description.getConfiguration().getLayoutType();
    switch (type.getKind()) {
    case LayoutType::Kind::Default:
    case LayoutType::Kind::Salon:
    case LayoutType::Kind::Elegant:
        return;
    case LayoutType::Kind::CrookedDelight:
    case LayoutType::Kind::RoundCorners:
    case LayoutType::Kind::RoundCornersWithInnerBorder:
        throw tessel::internal::NotImplemented(type.toString() + " is not available yet.");
    }
    throw tessel::internal::InvalidState("Unknown layout type " + type.toString());
}

} // namespace tessel::layout::composition
