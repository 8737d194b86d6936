#include "entries/BackgroundEntries.h"

namespace tessel::entries {

background::data::ColorData createColorData(int32_t designElementId, std::vector<int32_t> colors, float maxPercentage,
                                            std::string mode, float lightness, float saturation, float hue)
{
    return background::data::ColorData(designElementId, std::move(colors), maxPercentage, std::move(mode), lightness,
                                       saturation, hue);
}

background::data::colorpalette::PaletteConstraints
createPaletteConstraints(background::data::colorpalette::PaletteType paletteType, int32_t maxColors,
                         float minSaturation, float maxSaturation, float minLightness, float maxLightness)
{
    return background::data::colorpalette::PaletteConstraints(paletteType, maxColors, minSaturation, maxSaturation,
                                                              minLightness, maxLightness);
}

background::BackgroundColorSuggestionsPtr createBackgroundColorSuggestions(std::vector<background::data::ColorData> colorData)
{
    return background::createBackgroundColorSuggestions(std::move(colorData));
}

std::optional<std::vector<background::data::DesignColor>>
extractPaletteSafety(const background::BackgroundColorSuggestions& suggestions,
                     const std::vector<vision::image::PlatformImagePtr>& images,
                     const std::vector<background::data::colorpalette::PaletteConstraints>& constraints,
                     const std::optional<std::vector<int32_t>>& whiteList)
{
    return background::extractPaletteSafety(suggestions, images, constraints, whiteList);
}

bool suggestionsAreSimilar(const background::BackgroundColorSuggestions& suggestions,
                           const std::vector<background::data::DesignColor>& first,
                           const std::vector<background::data::DesignColor>& second)
{
    return suggestions.suggestionsAreSimilar(first, second);
}

} // namespace tessel::entries
