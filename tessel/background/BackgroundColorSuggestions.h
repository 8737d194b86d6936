#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "background/data/ColorData.h"
#include "background/data/DesignColor.h"
#include "background/data/PaletteConstraints.h"
#include "vision/image/Histogram.h"
#include "vision/image/Image.h"
#include "vision/image/PlatformImage.h"

namespace tessel::background {

// Proposes plain-coloured backgrounds from the colour table for a set of photos.
class TESSEL_EXPORT BackgroundColorSuggestions
{
public:
    virtual ~BackgroundColorSuggestions() = default;
    // At most one design colour per palette colour, none twice, in palette order.
    virtual std::vector<data::DesignColor>
    extractPalette(const std::vector<vision::image::PlatformImagePtr>& images,
                   const std::vector<data::colorpalette::PaletteConstraints>& constraints,
                   const std::optional<std::vector<int32_t>>& whiteList) const = 0;
    // Whether every colour of the first list has a look-alike in the second.
    virtual bool suggestionsAreSimilar(const std::vector<data::DesignColor>& first,
                                       const std::vector<data::DesignColor>& second) const = 0;
};

using BackgroundColorSuggestionsPtr = std::shared_ptr<const BackgroundColorSuggestions>;

namespace internal {

class TESSEL_EXPORT AbstractBackgroundColorSuggestions : public BackgroundColorSuggestions
{
public:
    static constexpr uint64_t WHITE = 0xFFFFFF;
    static constexpr uint64_t BLACK = 0;
    static constexpr int32_t MAX_ITERATIONS = 30;

    virtual const std::vector<data::ColorData>& colorData() const = 0;
    // The image's colours inside the constraint's window; all of them without one.
    vision::internal::image::Histogram getHistogram(const vision::internal::image::Image& image,
                                                    const data::colorpalette::PaletteConstraints* constraints) const;
};

class TESSEL_EXPORT BackgroundColorSuggestionsImpl : public AbstractBackgroundColorSuggestions
{
public:
    explicit BackgroundColorSuggestionsImpl(std::vector<data::ColorData> colorData)
        : myColorData(std::move(colorData))
    {
    }
    const std::vector<data::ColorData>& colorData() const override { return myColorData; }
    std::vector<data::DesignColor> extractPalette(const std::vector<vision::image::PlatformImagePtr>& images,
                                                  const std::vector<data::colorpalette::PaletteConstraints>& constraints,
                                                  const std::optional<std::vector<int32_t>>& whiteList) const override;
    bool suggestionsAreSimilar(const std::vector<data::DesignColor>& first,
                               const std::vector<data::DesignColor>& second) const override;

private:
    std::vector<data::ColorData> myColorData;
};

} // namespace internal

TESSEL_EXPORT BackgroundColorSuggestionsPtr createBackgroundColorSuggestions(std::vector<data::ColorData> colorData);
// Nothing on failure; the failure waits for the host.
TESSEL_EXPORT std::optional<std::vector<data::DesignColor>>
extractPaletteSafety(const BackgroundColorSuggestions& suggestions,
                     const std::vector<vision::image::PlatformImagePtr>& images,
                     const std::vector<data::colorpalette::PaletteConstraints>& constraints,
                     const std::optional<std::vector<int32_t>>& whiteList);

} // namespace tessel::background
