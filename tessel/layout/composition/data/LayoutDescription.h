#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "layout/composition/data/LayoutConfiguration.h"
#include "layout/composition/data/LayoutItems.h"
#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::data {

// The whole input of one automatic layout: items and page configuration.
class TESSEL_EXPORT LayoutDescription
{
public:
    class Builder;

    LayoutDescription(LayoutItemsPtr items, LayoutConfiguration configuration,
                      modifier::ModifierList modifier = {});

    const LayoutItemsPtr& getItems() const { return myItems; }
    const LayoutConfiguration& getConfiguration() const { return myConfiguration; }
    // The post-processing steps of generated layouts, in the order they run.
    const modifier::ModifierList& getModifier() const { return myModifier; }

    // A new description with the same items whose configuration the block changed.
    LayoutDescription modifyConfiguration(const std::function<void(LayoutConfiguration::Builder&)>& block) const;
    // The layout rectangle less every headline and its spacing; fails when its area is exactly 0.
    geometry::Size getInnerSize() const;

    // Items by identity, configuration and modifiers by value.
    bool operator==(const LayoutDescription& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    LayoutItemsPtr myItems;
    LayoutConfiguration myConfiguration;
    modifier::ModifierList myModifier;
};

using LayoutDescriptionPtr = std::shared_ptr<const LayoutDescription>;

// Whether the item takes part in the block-recursive composition: captions and
// headlines are placed afterwards; an empty item with a fixed position only
// when that position touches the rectangle.
TESSEL_EXPORT bool isCompositionItem(const LayoutItem* item, const geometry::Rect& rect,
                                     const LayoutItemConstraints* constraints);

class TESSEL_EXPORT LayoutDescription::Builder
{
public:
    Builder();
    // Takes the items and a copy of the modifiers; the configuration stays unset.
    explicit Builder(const LayoutDescription& description);

    Builder& setLayoutConfiguration(const LayoutConfiguration& configuration);
    Builder& setLayoutItems(LayoutItemsPtr items);
    Builder& layoutConfiguration(const geometry::Rect& canvas, geometry::MeasurementUnit unit, float dpi,
                                 const std::function<void(LayoutConfiguration::Builder&)>& block);
    Builder& layoutConfiguration(geometry::MeasurementUnit unit, float left, float top, float width, float height,
                                 float dpi, const std::function<void(LayoutConfiguration::Builder&)>& block);
    Builder& layoutConfiguration(geometry::MeasurementUnit unit, float width, float height, float dpi,
                                 const std::function<void(LayoutConfiguration::Builder&)>& block);
    Builder& layoutItems(const std::function<void(LayoutItems::Builder&)>& block);
    // Replaces any nearby bar snapping by one with these distances.
    Builder& setNearbySnapping(float horizontal, float vertical);
    // Appends a post-processing step.
    Builder& addModifier(modifier::ModifierPtr modifier);
    const modifier::ModifierList& getModifier() const { return myModifier; }

    // Fails as an invalid state when no configuration was set, as an invalid
    // argument when the canvas has no area. Without a nearby bar snapping the
    // builder's list gets one with the configuration's spacings, and keeps it.
    LayoutDescription build() const;

private:
    LayoutItemsPtr myItems;
    std::optional<LayoutConfiguration> myConfiguration;
    mutable modifier::ModifierList myModifier;
};

TESSEL_EXPORT LayoutDescription
tessel_layout_composition_layout_descriptor(const std::function<void(LayoutDescription::Builder&)>& block);

} // namespace tessel::layout::composition::data
