#pragma once

#include "layout/composition/data/LayoutItem.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::item {

// The caption of an image, placed next to or over it after composition.
class TESSEL_EXPORT ImageCaptionItem : public data::LayoutItem
{
public:
    ImageCaptionItem(data::LayoutItemId id, data::LayoutItemId referenceId, data::ImageCaptionPosition position, float height);

    const data::LayoutItemId& getId() const override { return myId; }
    const data::LayoutItemId& getReferenceId() const { return myReferenceId; }
    data::ImageCaptionPosition getPosition() const { return myPosition; }
    float getHeight() const { return myHeight; }
    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;
    data::LayoutItemId myReferenceId;
    data::ImageCaptionPosition myPosition;
    float myHeight;
};

} // namespace tessel::layout::composition::item
