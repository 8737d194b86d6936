#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::distance {

// IMAGE compares the areas with the same id; PLACEHOLDER pairs areas by position.
enum class DistanceMeasurement { IMAGE = 0, PLACEHOLDER = 1 };

TESSEL_EXPORT std::string toString(DistanceMeasurement measurement);

} // namespace tessel::layout::composition::internal::distance
