#include "layout/composition/data/LayoutDescription.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/data/EmptyItem.h"
#include "layout/composition/data/HeadlineItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::data {

LayoutDescription::LayoutDescription(LayoutItemsPtr items, LayoutConfiguration configuration,
                                     modifier::ModifierList modifier)
    : myItems(std::move(items)), myConfiguration(std::move(configuration)), myModifier(std::move(modifier))
{
}

LayoutDescription
LayoutDescription::modifyConfiguration(const std::function<void(LayoutConfiguration::Builder&)>& block) const
{
    LayoutConfiguration::Builder builder(myConfiguration);
    block(builder);
    return Builder(*this).setLayoutConfiguration(builder.build()).build();
}

geometry::Size LayoutDescription::getInnerSize() const
{
    geometry::Size size = myConfiguration.layoutRect().getSize();
    float height = size.getHeight();
    bool headlines = false;
    for (const auto& item : myItems->getItems())
        if (auto* headline = dynamic_cast<const item::HeadlineItem*>(item.get())) {
            height -= headline->getHeight() + myConfiguration.getVerticalSpacing();
            headlines = true;
        }
    geometry::Size inner = headlines ? geometry::Size(size.getWidth(), height) : size;
    if (inner.getWidth() * inner.getHeight() == 0.0f)
        throw tessel::internal::InvalidArgument("The inner size of the layout is empty!: " + inner.toString() + ", " +
                                        myConfiguration.toString() + ".");
    return inner;
}

bool LayoutDescription::operator==(const LayoutDescription& o) const
{
    return myItems == o.myItems && myConfiguration == o.myConfiguration &&
           modifier::sameModifiers(myModifier, o.myModifier);
}

int32_t LayoutDescription::hashCode() const
{
    int32_t h = util::internal::combine(static_cast<int32_t>(std::hash<const void*>()(myItems.get())),
                                        myConfiguration.hashCode());
    return util::internal::combine(h, modifier::hashModifiers(myModifier));
}

std::string LayoutDescription::toString() const
{
    return "LayoutDescriptor(items=" + myItems->toString() + ", configuration=" + myConfiguration.toString() +
           ", modifier=" + modifier::modifiersText(myModifier) + ")";
}

bool isCompositionItem(const LayoutItem* item, const geometry::Rect& rect, const LayoutItemConstraints* constraints)
{
    if (!item)
        return true;
    if (dynamic_cast<const item::ImageCaptionItem*>(item) || dynamic_cast<const item::HeadlineItem*>(item))
        return false;
    if (dynamic_cast<const item::EmptyItem*>(item) && constraints && constraints->getFixedPosition())
        return geometry::intersects(*constraints->getFixedPosition(), rect);
    return true;
}

LayoutDescription::Builder::Builder() : myItems(LayoutItems::Builder().build()) {}

LayoutDescription::Builder::Builder(const LayoutDescription& description)
    : myItems(description.getItems()), myModifier(description.getModifier())
{
}

using B = LayoutDescription::Builder;

B& B::setLayoutConfiguration(const LayoutConfiguration& configuration)
{
    myConfiguration = configuration;
    return *this;
}

B& B::setLayoutItems(LayoutItemsPtr items)
{
    myItems = std::move(items);
    return *this;
}

B& B::layoutConfiguration(const geometry::Rect& canvas, geometry::MeasurementUnit unit, float dpi,
                          const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    return setLayoutConfiguration(tessel_layout_composition_LayoutConfiguration_block_with_rect(canvas, unit, dpi, block));
}

B& B::layoutConfiguration(geometry::MeasurementUnit unit, float left, float top, float width, float height, float dpi,
                          const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    return layoutConfiguration(geometry::Rect(left, top, width, height), unit, dpi, block);
}

B& B::layoutConfiguration(geometry::MeasurementUnit unit, float width, float height, float dpi,
                          const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    return setLayoutConfiguration(tessel_layout_composition_LayoutConfiguration_block(unit, width, height, dpi, block));
}

B& B::layoutItems(const std::function<void(LayoutItems::Builder&)>& block)
{
    LayoutItems::Builder builder;
    block(builder);
    return setLayoutItems(builder.build());
}

B& B::setNearbySnapping(float horizontal, float vertical)
{
    std::erase_if(myModifier, [](const modifier::ModifierPtr& m) { return m && m->isNearbySnapping(); });
    myModifier.push_back(modifier::Modifier::nearbySnapping(horizontal, vertical));
    return *this;
}

B& B::addModifier(modifier::ModifierPtr m)
{
    myModifier.push_back(std::move(m));
    return *this;
}

LayoutDescription B::build() const
{
    if (!myConfiguration)
        throw tessel::internal::InvalidState(std::string("Property configuration has not been initialized."));
    if (std::none_of(myModifier.begin(), myModifier.end(),
                     [](const modifier::ModifierPtr& m) { return m && m->isNearbySnapping(); }))
        myModifier.push_back(modifier::Modifier::nearbySnapping(myConfiguration->getHorizontalSpacing(),
                                                                myConfiguration->getVerticalSpacing()));
    const auto& canvas = myConfiguration->getCanvas();
    if (canvas.getWidth() * canvas.getHeight() == 0.0f)
        throw tessel::internal::InvalidArgument(std::string("The size of the layout is zero"));
    return LayoutDescription(myItems, *myConfiguration, myModifier);
}

LayoutDescription tessel_layout_composition_layout_descriptor(const std::function<void(LayoutDescription::Builder&)>& block)
{
    LayoutDescription::Builder builder;
    block(builder);
    return builder.build();
}

} // namespace tessel::layout::composition::data
