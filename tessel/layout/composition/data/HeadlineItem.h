#pragma once

#include "layout/composition/data/LayoutItem.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::item {

// A headline above or below the layout; the description reserves its height.
class TESSEL_EXPORT HeadlineItem : public data::LayoutItem
{
public:
    HeadlineItem(data::LayoutItemId id, data::HeadlinePosition position, float height);

    const data::LayoutItemId& getId() const override { return myId; }
    data::HeadlinePosition getPosition() const { return myPosition; }
    float getHeight() const { return myHeight; }
    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;
    data::HeadlinePosition myPosition;
    float myHeight;
};

} // namespace tessel::layout::composition::item
