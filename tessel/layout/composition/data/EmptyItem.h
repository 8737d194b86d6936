#pragma once

#include "layout/composition/data/LayoutItem.h"


namespace tessel::layout::composition::item {

// A reserved, possibly invisible place.
class TESSEL_EXPORT EmptyItem : public data::LayoutItem
{
public:
    EmptyItem(data::LayoutItemId id, bool isVisible);

    const data::LayoutItemId& getId() const override { return myId; }
    bool isVisible() const { return myIsVisible; }
    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;
    bool myIsVisible;
};

} // namespace tessel::layout::composition::item
