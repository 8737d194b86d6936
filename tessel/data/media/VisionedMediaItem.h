#pragma once

#include <memory>

#include "data/media/MediaItem.h"
#include "data/vision/VisionDescriptors.h"

namespace tessel::data {

// A media item together with its vision descriptors, answering both interfaces.
class TESSEL_EXPORT VisionedMediaItem : public MediaItem, public VisionDescriptors
{
public:
    using MediaItem::equals;
    using VisionDescriptors::equals;
    int32_t hashCode() const override = 0;
    std::string toString() const override = 0;
};

using VisionedMediaItemPtr = std::shared_ptr<const VisionedMediaItem>;

} // namespace tessel::data
