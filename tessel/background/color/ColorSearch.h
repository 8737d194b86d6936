#pragma once

#include <vector>

#include "TesselExport.h"
#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// The first element with the smallest Euclidean distance to the reference
// (element as receiver; NaN counts as larger than every number). Fails with
// NullReference for an empty list.
TESSEL_EXPORT ColorValue findNearestColor(const std::vector<ColorValue>& colors, const ColorValue& reference);
// As above, the position of that element.
TESSEL_EXPORT size_t findNearestColorIndex(const std::vector<ColorValue>& colors, const ColorValue& reference);

} // namespace tessel::vision::internal::color
