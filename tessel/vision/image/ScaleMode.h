#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::vision::internal::image {

enum class ScaleMode { FILL = 0, ASPECT_FIT = 1, ASPECT_FILL = 2 };

TESSEL_EXPORT std::string toString(ScaleMode mode);

// ASPECT_FILL when fitting the image into the target leaves it below the
// minimum size, else ASPECT_FIT; never FILL.
TESSEL_EXPORT ScaleMode scaleModeFromSizes(int32_t targetWidth, int32_t targetHeight, int32_t width, int32_t height,
                                           int32_t minimumWidth, int32_t minimumHeight);

} // namespace tessel::vision::internal::image
