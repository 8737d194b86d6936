#pragma once

#include <string>

#include "TesselExport.h"

// The engine's number text form: the shortest decimal that reads back to the
// same value, whole numbers with ".0", "E" notation (no plus sign) at
// magnitudes of 10^7 and above or below 10^-3, "NaN", "Infinity", "-Infinity".
namespace tessel::util::internal {

TESSEL_EXPORT std::string floatText(float value);
TESSEL_EXPORT std::string doubleText(double value);

} // namespace tessel::util::internal
