#include "layout/composition/data/ProductLayoutDescription.h"

#include <cmath>

#include "base/InvalidState.h"
#include "base/NoSuchElement.h"
#include "geometry/RectFunctions.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::data {

bool ProductLayoutDescription::operator==(const ProductLayoutDescription& o) const
{
    return myConfiguration == o.myConfiguration && myLayoutAreas == o.myLayoutAreas &&
           modifier::sameModifiers(myModifier, o.myModifier);
}

int32_t ProductLayoutDescription::hashCode() const
{
    using util::internal::combine;
    int32_t h = myConfiguration.hashCode();
    int32_t areas = 1;
    for (const auto& a : myLayoutAreas)
        areas = combine(areas, a.hashCode());
    return combine(combine(h, areas), modifier::hashModifiers(myModifier));
}

std::string ProductLayoutDescription::toString() const
{
    std::string areas = "[";
    for (size_t i = 0; i < myLayoutAreas.size(); ++i)
        areas += (i ? ", " : "") + myLayoutAreas[i].toString();
    areas += "]";
    return "ProductLayoutDescriptor[layoutAreas=" + areas + ", configuration=" + myConfiguration.toString() +
           ", modifier=" + modifier::modifiersText(myModifier) + "]";
}

using B = ProductLayoutDescription::Builder;

const ProductLayoutConfiguration& B::getConfiguration() const
{
    if (!myConfiguration)
        throw tessel::internal::InvalidState(std::string("Property configuration has not been initialized."));
    return *myConfiguration;
}

B& B::setConfiguration(const ProductLayoutConfiguration& configuration)
{
    myConfiguration = configuration;
    return *this;
}

B& B::configuration(const geometry::Size& canvas, const std::function<void(ProductLayoutConfiguration::Builder&)>& block)
{
    ProductLayoutConfiguration::Builder builder(canvas);
    block(builder);
    return setConfiguration(builder.build());
}

B& B::configuration(float width, float height, const std::function<void(ProductLayoutConfiguration::Builder&)>& block)
{
    ProductLayoutConfiguration::Builder builder(width, height);
    block(builder);
    return setConfiguration(builder.build());
}

B& B::addLayoutArea(const LayoutDescription& description)
{
    myLayoutAreas.push_back(description);
    return *this;
}

B& B::layoutArea(const std::function<void(LayoutDescription::Builder&)>& block)
{
    LayoutDescription::Builder builder;
    block(builder);
    return addLayoutArea(builder.build());
}

B& B::setNearbySnapping(float first, float second)
{
    myFirst = first;
    mySecond = second;
    return *this;
}

B& B::addModifier(modifier::ModifierPtr m)
{
    myModifier.push_back(std::move(m));
    return *this;
}

ProductLayoutDescription B::build()
{
    const ProductLayoutConfiguration& configuration = getConfiguration();
    const float first = myFirst ? *myFirst
                                : (myLayoutAreas.empty() ? 0.0f
                                                         : myLayoutAreas.front().getConfiguration().getHorizontalSpacing());
    const float second = mySecond ? *mySecond
                                  : (myLayoutAreas.empty() ? 0.0f
                                                           : myLayoutAreas.front().getConfiguration().getVerticalSpacing());
    myModifier.push_back(modifier::Modifier::nearbySnapping(first, second));

    if (configuration.isDoublePage()) {
        if (myLayoutAreas.empty())
            throw tessel::internal::NoSuchElement(std::string());
        // The fold: as wide as the largest safety padding on each side, or a sliver of the width.
        float largest = myLayoutAreas.front().getConfiguration().getSafetyPadding().largestSide();
        for (size_t i = 1; i < myLayoutAreas.size(); ++i) {
            const float side = myLayoutAreas[i].getConfiguration().getSafetyPadding().largestSide();
            if (std::isnan(largest) || std::isnan(side))
                largest = std::nanf("");
            else if (side > largest)
                largest = side;
        }
        if (largest == 0.0f)
            largest = configuration.getCanvas().getWidth() * 0.001f;
        const float w = configuration.getCanvas().getWidth();
        const float h = configuration.getCanvas().getHeight();
        const geometry::Rect fold(w * 0.5f - largest, h * 0.5f, 2.0f * largest, h);
        std::vector<LayoutDescription> areas;
        areas.reserve(myLayoutAreas.size());
        for (const auto& area : myLayoutAreas) {
            if (geometry::intersects(area.getConfiguration().getCanvas(), fold))
                areas.push_back(
                    area.modifyConfiguration([&](LayoutConfiguration::Builder& b) { b.addRestrictedArea(fold); }));
            else
                areas.push_back(area);
        }
        myLayoutAreas = std::move(areas);
    }
    return ProductLayoutDescription(configuration, myLayoutAreas, myModifier);
}

ProductLayoutDescription
tessel_layout_composition_layout_productlayout_builder(const std::function<void(ProductLayoutDescription::Builder&)>& block)
{
    ProductLayoutDescription::Builder builder;
    block(builder);
    return builder.build();
}

} // namespace tessel::layout::composition::data
