#pragma once

#include <array>
#include <string>

#include "TesselExport.h"

namespace tessel::vision::color {

// The six colour models; the ordinal is the position.
enum class ColorModel { RGB = 0, HSL = 1, HSV = 2, LAB = 3, HSV_POLAR = 4, GRAY = 5 };

inline constexpr std::array<ColorModel, 6> allColorModels = {ColorModel::RGB, ColorModel::HSL, ColorModel::HSV,
                                                             ColorModel::LAB, ColorModel::HSV_POLAR, ColorModel::GRAY};

// The display text that messages use ("Rgb", "Hsv polar", ...).
TESSEL_EXPORT std::string toString(ColorModel model);
// The entry's name ("RGB", "HSV_POLAR", ...).
TESSEL_EXPORT std::string name(ColorModel model);

// The two colour-difference metrics.
enum class ColorDistance { EUCLIDEAN = 0, CIE2000 = 1 };

TESSEL_EXPORT std::string toString(ColorDistance metric);

} // namespace tessel::vision::color
