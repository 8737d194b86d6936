#pragma once

#include <vector>

#include "layout/composition/data/LayoutItem.h"

namespace tessel::layout::composition::item {

// Layout items kept together as one block, such as a photo with its caption.
class TESSEL_EXPORT LayoutGroupImpl : public data::LayoutItem
{
public:
    LayoutGroupImpl(data::LayoutItemId id, std::vector<data::LayoutItemPtr> children, float width, float height);

    const data::LayoutItemId& getId() const override { return myId; }
    const std::vector<data::LayoutItemPtr>& getChildren() const { return myChildren; }
    float getWidth() const { return myWidth; }
    float getHeight() const { return myHeight; }

    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;
    std::vector<data::LayoutItemPtr> myChildren;
    float myWidth;
    float myHeight;
};

} // namespace tessel::layout::composition::item
