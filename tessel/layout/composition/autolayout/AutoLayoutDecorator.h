#pragma once

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/data/LayoutType.h"

namespace tessel::layout::composition {

// Applies a layout style to a finished layout; the layout itself is not
// changed, a new one is returned.
class TESSEL_EXPORT AutoLayoutDecorator
{
public:
    explicit AutoLayoutDecorator(data::LayoutDescription description) : myDescription(std::move(description)) {}

    const data::LayoutDescription& getDescription() const { return myDescription; }

    data::AutoLayoutPtr applyCrookedDelight(const data::AutoLayout& layout, float angle) const;
    data::AutoLayoutPtr applyRoundCorners(const data::AutoLayout& layout, float topLeft, float topRight,
                                          float bottomRight, float bottomLeft) const;
    data::AutoLayoutPtr applyRoundCornersWithInnerBorder(const data::AutoLayout& layout, float topLeft,
                                                         float topRight, float bottomRight, float bottomLeft,
                                                         float padding, float innerBorderThickness) const;
    // The style of the type; salon and elegant belong to the composition and are refused.
    data::AutoLayoutPtr apply(const data::AutoLayout& layout, const data::LayoutType& type) const;
    // The same layout with every picture's mask taken away (nested layouts included).
    data::AutoLayoutPtr removeMasks(const data::AutoLayout& layout) const;

private:
    data::AutoLayoutPtr styled(const data::AutoLayout& layout, const data::LayoutType& type) const;

    data::LayoutDescription myDescription;
};

} // namespace tessel::layout::composition
