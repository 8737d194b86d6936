#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::background::data::colorpalette {

// How a constraint's palette is clustered: RGB means, or photo colours
// nearest to clusters in the polar HSV plane.
enum class PaletteType { RGB = 0, HSV = 1 };

TESSEL_EXPORT std::string toString(PaletteType type);

// A window of HSL saturation and lightness (inclusive bounds) and the most
// palette colours it contributes.
class TESSEL_EXPORT PaletteConstraints
{
public:
    PaletteConstraints(PaletteType paletteType, int32_t maxColors, float minSaturation, float maxSaturation,
                       float minLightness, float maxLightness)
        : myPaletteType(paletteType), myMaxColors(maxColors), myMinSaturation(minSaturation),
          myMaxSaturation(maxSaturation), myMinLightness(minLightness), myMaxLightness(maxLightness)
    {
    }
    PaletteType paletteType() const { return myPaletteType; }
    int32_t maxColors() const { return myMaxColors; }
    float minSaturation() const { return myMinSaturation; }
    float maxSaturation() const { return myMaxSaturation; }
    float minLightness() const { return myMinLightness; }
    float maxLightness() const { return myMaxLightness; }

    // Whether HSL saturation s and lightness l lie inside the window; NaN never does.
    bool admits(float saturation, float lightness) const;
    // The window 0..1 for both, compared exactly.
    bool isFullWindow() const;

    bool operator==(const PaletteConstraints& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    PaletteType myPaletteType;
    int32_t myMaxColors;
    float myMinSaturation;
    float myMaxSaturation;
    float myMinLightness;
    float myMaxLightness;
};

} // namespace tessel::background::data::colorpalette
