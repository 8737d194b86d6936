#pragma once

#include <string>

namespace tessel::data {

// The grade of one image-quality criterion, shown as a smiley; the host
// converts a grade by its ordinal.
enum class ImageQualitySmiley { NONE = 0, RED = 1, YELLOW = 2, GREEN = 3 };

inline std::string toString(ImageQualitySmiley smiley)
{
    switch (smiley) {
    case ImageQualitySmiley::NONE: return "NONE";
    case ImageQualitySmiley::RED: return "RED";
    case ImageQualitySmiley::YELLOW: return "YELLOW";
    case ImageQualitySmiley::GREEN: return "GREEN";
    }
    return {};
}

} // namespace tessel::data
