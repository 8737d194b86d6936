#pragma once

#include "TesselExport.h"
#include "data/media/MediaItemBuilder.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "data/media/VisionedMediaItemBuilder.h"

// The safe builds through which the host makes its values: a failure gives
// nothing and leaves its message and stack trace in the stored-error slots.
namespace tessel::data {

TESSEL_EXPORT MediaItemPtr buildSafety(const MediaItemBuilder& builder);
TESSEL_EXPORT VisionedMediaItemPtr buildSafety(const VisionedMediaItemBuilder& builder);
TESSEL_EXPORT VisionDescriptorsPtr buildSafety(const VisionDescriptorsBuilder& builder);

} // namespace tessel::data
