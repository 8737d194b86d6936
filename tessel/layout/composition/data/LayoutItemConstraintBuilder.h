#pragma once

#include "layout/composition/data/LayoutItemConstraints.h"

namespace tessel::layout::composition::data {

// The mutable holder of one item's constraints; the engine reads and writes its fields directly.
class TESSEL_EXPORT LayoutItemConstraintBuilder
{
public:
    explicit LayoutItemConstraintBuilder(LayoutItemId layoutItemId);
    explicit LayoutItemConstraintBuilder(const LayoutItemConstraints& source);

    LayoutItemConstraintBuilder& priority(int32_t value) { myPriority = value; return *this; }
    LayoutItemConstraintBuilder& preferredWidth(float value) { myPreferredWidth = value; return *this; }
    LayoutItemConstraintBuilder& preferredHeight(float value) { myPreferredHeight = value; return *this; }
    LayoutItemConstraintBuilder& minimumWidth(float value) { myMinimumWidth = value; return *this; }
    LayoutItemConstraintBuilder& minimumHeight(float value) { myMinimumHeight = value; return *this; }
    LayoutItemConstraintBuilder& maximumWidth(float value) { myMaximumWidth = value; return *this; }
    LayoutItemConstraintBuilder& maximumHeight(float value) { myMaximumHeight = value; return *this; }
    LayoutItemConstraintBuilder& aspectRatio(float value) { myAspectRatio = value; return *this; }
    LayoutItemConstraintBuilder& position(LayoutPosition value) { myPosition = value; return *this; }
    LayoutItemConstraintBuilder& fixedPosition(const geometry::Rect& value) { myFixedPosition = value; return *this; }

    LayoutItemConstraintsPtr build() const;

    LayoutItemId myLayoutItemId;
    std::optional<int32_t> myPriority;
    std::optional<float> myPreferredWidth;
    std::optional<float> myPreferredHeight;
    std::optional<float> myMinimumWidth;
    std::optional<float> myMinimumHeight;
    std::optional<float> myMaximumWidth;
    std::optional<float> myMaximumHeight;
    std::optional<float> myAspectRatio;
    std::optional<LayoutPosition> myPosition;
    std::optional<geometry::Rect> myFixedPosition;
    bool myIsFixedAspectRatio = false;
};

} // namespace tessel::layout::composition::data
