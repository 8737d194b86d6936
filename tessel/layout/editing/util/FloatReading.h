#pragma once

#include <cstdint>
#include <string_view>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::util {

// Reads a 32-bit float written in the engine's float text form or in any
// other plain decimal notation: optional surrounding blanks, an optional sign,
// digits with an optional fraction (".5" and "5." included), an optional
// exponent ("1.0E-4", "2e7"), and "NaN", "Infinity", "-Infinity". Anything
// else fails with InvalidNumberFormat.
TESSEL_EXPORT float readFloat(std::string_view text);

// A decimal integer with an optional sign; fails with InvalidNumberFormat.
TESSEL_EXPORT int32_t readInt(std::string_view text);

// Length of the SVG number at the start of text (sign, digits, fraction,
// exponent), or 0 when text does not start with one. An "e" that is not
// followed by digits is not part of the number.
TESSEL_EXPORT size_t svgNumberLength(std::string_view text);

} // namespace tessel::layout::composition::internal::util
