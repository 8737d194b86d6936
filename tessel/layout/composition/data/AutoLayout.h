#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/composition/data/BasicArea.h"
#include "layout/composition/data/Layout.h"

namespace tessel::layout::composition::data {

// A finished automatic layout (a page, or a page inside a spread). Every field counts for equality.
class TESSEL_EXPORT AutoLayout : public BasicArea, public Layout
{
public:
    AutoLayout(std::string id, std::vector<LayoutAreaPtr> elements, std::optional<Color> backgroundColor, float x,
               float y, float width, float height, int32_t zIndex, float rotation, bool constraintsComplied);

    const std::vector<LayoutAreaPtr>& elements() const override { return myElements; }
    const std::optional<Color>& backgroundColor() const { return myBackgroundColor; }

    bool equals(const LayoutArea& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::vector<LayoutAreaPtr> myElements;
    std::optional<Color> myBackgroundColor;
};

using AutoLayoutPtr = std::shared_ptr<const AutoLayout>;

// Element-wise by each area's own equality.
TESSEL_EXPORT bool sameAreas(const std::vector<LayoutAreaPtr>& a, const std::vector<LayoutAreaPtr>& b);

} // namespace tessel::layout::composition::data
