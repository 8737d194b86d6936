#pragma once

#include <memory>
#include <optional>

#include "data/ids/MediaId.h"
#include "data/vision/VisionDescriptors.h"
#include "geometry/Rect.h"
#include "layout/composition/data/LayoutItem.h"

namespace tessel::layout::composition::item {

// One photo to place, with its pixel size and, when known, its vision results.
class TESSEL_EXPORT ImageItem : public data::LayoutItem
{
public:
    // The pixel size must be positive and finite: every aspect ratio of the
    // composition starts from it, and a zero or NaN size would poison them all.
    ImageItem(data::LayoutItemId id, tessel::data::MediaId mediaId,
              std::shared_ptr<const tessel::data::VisionDescriptors> visionDescriptors, float originalWidth,
              float originalHeight);

    const data::LayoutItemId& getId() const override { return myId; }
    const tessel::data::MediaId& getMediaId() const { return myMediaId; }
    const std::shared_ptr<const tessel::data::VisionDescriptors>& getVisionDescriptors() const
    {
        return myVisionDescriptors;
    }
    // The bounding rectangle of the salient part, in image pixels.
    const std::optional<geometry::Rect>& getSalientRegion() const { return mySalientRegion; }
    float getOriginalWidth() const { return myOriginalWidth; }
    float getOriginalHeight() const { return myOriginalHeight; }
    float getAspectRatio() const { return myAspectRatio; }
    bool hasSaliencyMap() const;

    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    data::LayoutItemId myId;
    tessel::data::MediaId myMediaId;
    std::shared_ptr<const tessel::data::VisionDescriptors> myVisionDescriptors;
    std::optional<geometry::Rect> mySalientRegion;
    float myOriginalWidth;
    float myOriginalHeight;
    float myAspectRatio;
};

} // namespace tessel::layout::composition::item
