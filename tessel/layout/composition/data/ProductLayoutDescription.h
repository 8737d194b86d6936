#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/data/Modifier.h"
#include "layout/composition/data/ProductLayoutConfiguration.h"

namespace tessel::layout::composition::data {

// One product surface: a description per independently composed part, and
// modifiers that act across the parts.
class TESSEL_EXPORT ProductLayoutDescription
{
public:
    class Builder;

    ProductLayoutDescription(ProductLayoutConfiguration configuration, std::vector<LayoutDescription> layoutAreas,
                             modifier::ModifierList modifier)
        : myConfiguration(std::move(configuration)), myLayoutAreas(std::move(layoutAreas)),
          myModifier(std::move(modifier))
    {
    }

    const ProductLayoutConfiguration& getConfiguration() const { return myConfiguration; }
    const std::vector<LayoutDescription>& getLayoutAreas() const { return myLayoutAreas; }
    const modifier::ModifierList& getModifier() const { return myModifier; }

    bool operator==(const ProductLayoutDescription& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    ProductLayoutConfiguration myConfiguration;
    std::vector<LayoutDescription> myLayoutAreas;
    modifier::ModifierList myModifier;
};

class TESSEL_EXPORT ProductLayoutDescription::Builder
{
public:
    Builder() = default;

    // Fails as an invalid state while no configuration was set.
    const ProductLayoutConfiguration& getConfiguration() const;
    Builder& setConfiguration(const ProductLayoutConfiguration& configuration);
    Builder& configuration(const geometry::Size& canvas,
                           const std::function<void(ProductLayoutConfiguration::Builder&)>& block);
    Builder& configuration(float width, float height,
                           const std::function<void(ProductLayoutConfiguration::Builder&)>& block);
    Builder& addLayoutArea(const LayoutDescription& description);
    Builder& layoutArea(const std::function<void(LayoutDescription::Builder&)>& block);
    Builder& setNearbySnapping(float first, float second);
    Builder& addModifier(modifier::ModifierPtr modifier);
    const std::vector<LayoutDescription>& getLayoutAreas() const { return myLayoutAreas; }

    // Appends a nearby bar snapping to the builder's own list on every call;
    // on a double page the areas at the fold get the fold as a restricted
    // area (in the builder too). Fails as an invalid state without a
    // configuration, and on a double page without areas.
    ProductLayoutDescription build();

private:
    std::optional<ProductLayoutConfiguration> myConfiguration;
    std::vector<LayoutDescription> myLayoutAreas;
    modifier::ModifierList myModifier;
    std::optional<float> myFirst;
    std::optional<float> mySecond;
};

TESSEL_EXPORT ProductLayoutDescription
tessel_layout_composition_layout_productlayout_builder(const std::function<void(ProductLayoutDescription::Builder&)>& block);

} // namespace tessel::layout::composition::data
