#pragma once

#include "layout/composition/data/LayoutItem.h"


namespace tessel::layout::composition::item {

// A text box to be placed.
class TESSEL_EXPORT TextItem : public data::LayoutItem
{
public:
    TextItem(data::LayoutItemId id);

    const data::LayoutItemId& getId() const override { return myId; }

    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;

};

} // namespace tessel::layout::composition::item
