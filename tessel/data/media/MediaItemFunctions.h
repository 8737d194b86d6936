#pragma once

#include <cstdint>
#include <functional>

#include "TesselExport.h"
#include "data/media/MediaItem.h"
#include "data/media/MediaItemBuilder.h"
#include "geometry/Size.h"

namespace tessel::data {

// Runs the action on an empty builder and builds it (failing as build fails).
TESSEL_EXPORT MediaItemPtr mediaItem(const std::function<void(MediaItemBuilder&)>& configure);
// The pixel size the camera really captured: divided by a digital zoom ratio of at least 1.
TESSEL_EXPORT int32_t effectiveWidth(const MediaItem& item);
TESSEL_EXPORT int32_t effectiveHeight(const MediaItem& item);
TESSEL_EXPORT geometry::Size effectiveSize(const MediaItem& item);

} // namespace tessel::data
