#pragma once

#include "layout/composition/data/LayoutItemConstraintBuilder.h"

namespace tessel::layout::composition::data {

// The stored constraints of one item; equality is identity.
class TESSEL_EXPORT LayoutItemConstraintsImpl : public LayoutItemConstraints
{
public:
    explicit LayoutItemConstraintsImpl(const LayoutItemConstraintBuilder& values) : myValues(values) {}

    const LayoutItemId& getLayoutItemId() const override { return myValues.myLayoutItemId; }
    std::optional<int32_t> getPriority() const override { return myValues.myPriority; }
    std::optional<float> getPreferredWidth() const override { return myValues.myPreferredWidth; }
    std::optional<float> getPreferredHeight() const override { return myValues.myPreferredHeight; }
    std::optional<float> getMinimumWidth() const override { return myValues.myMinimumWidth; }
    std::optional<float> getMinimumHeight() const override { return myValues.myMinimumHeight; }
    std::optional<float> getMaximumWidth() const override { return myValues.myMaximumWidth; }
    std::optional<float> getMaximumHeight() const override { return myValues.myMaximumHeight; }
    std::optional<float> getAspectRatio() const override { return myValues.myAspectRatio; }
    std::optional<LayoutPosition> getPosition() const override { return myValues.myPosition; }
    const std::optional<geometry::Rect>& getFixedPosition() const override { return myValues.myFixedPosition; }
    bool isFixedAspectRatio() const override { return myValues.myIsFixedAspectRatio; }
    std::string toString() const override;

private:
    LayoutItemConstraintBuilder myValues;
};

} // namespace tessel::layout::composition::data
