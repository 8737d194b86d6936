#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "background/BackgroundColorSuggestions.h"

// The background-colour entries that the host calls: the colour table's
// records, the palette constraints, the suggestion object and its safe
// extraction.
namespace tessel::entries {

struct BackgroundSlots
{
    static constexpr int32_t suggestionsAreSimilar = 30;
    static constexpr int32_t colorDataCreate = 41;
    static constexpr int32_t paletteConstraintsCreate = 61;
    static constexpr int32_t paletteTypeRgb = 78;
    static constexpr int32_t paletteTypeHsv = 79;
    static constexpr int32_t designColorId = 83;
    static constexpr int32_t designColorRgb = 84;
    static constexpr int32_t createBackgroundColorSuggestions = 91;
    static constexpr int32_t extractPaletteSafety = 92;
};

TESSEL_EXPORT background::data::ColorData createColorData(int32_t designElementId, std::vector<int32_t> colors,
                                                          float maxPercentage, std::string mode, float lightness,
                                                          float saturation, float hue);
TESSEL_EXPORT background::data::colorpalette::PaletteConstraints
createPaletteConstraints(background::data::colorpalette::PaletteType paletteType, int32_t maxColors,
                         float minSaturation, float maxSaturation, float minLightness, float maxLightness);
TESSEL_EXPORT background::BackgroundColorSuggestionsPtr
createBackgroundColorSuggestions(std::vector<background::data::ColorData> colorData);
// Nothing on failure; the failure waits for the host.
TESSEL_EXPORT std::optional<std::vector<background::data::DesignColor>>
extractPaletteSafety(const background::BackgroundColorSuggestions& suggestions,
                     const std::vector<vision::image::PlatformImagePtr>& images,
                     const std::vector<background::data::colorpalette::PaletteConstraints>& constraints,
                     const std::optional<std::vector<int32_t>>& whiteList);
TESSEL_EXPORT bool suggestionsAreSimilar(const background::BackgroundColorSuggestions& suggestions,
                                         const std::vector<background::data::DesignColor>& first,
                                         const std::vector<background::data::DesignColor>& second);

} // namespace tessel::entries
