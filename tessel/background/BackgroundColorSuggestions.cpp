#include "background/BackgroundColorSuggestions.h"

#include <cmath>

#include "background/color/ColorSearch.h"
#include "background/color/HSLColorValue.h"
#include "background/color/HSVPolarColorValue.h"
#include "background/color/RGBColorValue.h"
#include "background/color/SimilarColorsUtils.h"
#include "background/internal/ColorMatcher.h"
#include "background/internal/KMeansHistogram.h"
#include "base/SafeOperations.h"
#include "vision/image/ImageFactory.h"

namespace tessel::background {

using data::colorpalette::PaletteConstraints;
using data::colorpalette::PaletteType;
using vision::color::ColorModel;
using vision::internal::color::ColorValue;
using vision::internal::color::HSLColorValue;
using vision::internal::image::ColorCounts;
using vision::internal::image::Histogram;

namespace {

bool admitted(const ColorValue& colour, const PaletteConstraints& c)
{
    const HSLColorValue hsl = HSLColorValue::of(colour.convert(ColorModel::HSL));
    return c.admits(hsl.s(), hsl.l());
}

} // namespace

namespace internal {

Histogram AbstractBackgroundColorSuggestions::getHistogram(const vision::internal::image::Image& image,
                                                           const PaletteConstraints* constraints) const
{
    Histogram h = image.getHistogram();
    if (!constraints || constraints->isFullWindow())
        return h;
    return h.filter([constraints](const ColorCounts::Entry& e) { return admitted(e.first, *constraints); });
}

std::vector<data::DesignColor>
BackgroundColorSuggestionsImpl::extractPalette(const std::vector<vision::image::PlatformImagePtr>& images,
                                               const std::vector<PaletteConstraints>& constraints,
                                               const std::optional<std::vector<int32_t>>& whiteList) const
{
    const std::vector<vision::internal::image::ImagePtr> engineImages =
        vision::internal::image::ImageFactory().createImages(images);
    std::vector<ColorValue> palette;
    for (const PaletteConstraints& c : constraints) {
        const KMeansHistogram km(c.maxColors(), MAX_ITERATIONS);
        ColorCounts pooled;
        for (const auto& image : engineImages) {
            const Histogram h = getHistogram(*image, &c);
            for (const auto& [colour, count] : h.counts().entries())
                pooled.put(colour, count);
        }
        if (c.paletteType() == PaletteType::HSV) {
            const Histogram rgb(pooled, ColorModel::RGB);
            const Histogram polar = rgb.convert(ColorModel::HSV_POLAR).filter([](const ColorCounts::Entry& e) {
                return !std::isnan(vision::internal::color::HSVPolarColorValue::of(e.first).x());
            });
            const std::vector<ColorValue> centres = km.cluster(polar);
            const std::vector<ColorValue> keys = rgb.colorValues();
            std::vector<ColorValue> keysPolar;
            keysPolar.reserve(keys.size());
            for (const ColorValue& k : keys)
                keysPolar.push_back(k.convert(ColorModel::HSV_POLAR));
            for (const ColorValue& centre : centres)
                palette.push_back(keys[vision::internal::color::findNearestColorIndex(keysPolar, centre)]);
        } else {
            for (const ColorValue& centre : km.cluster(Histogram(pooled, ColorModel::RGB)))
                palette.push_back(centre);
        }
    }
    if (palette.empty())
        return {};

    std::vector<data::ColorData> candidates;
    for (const data::ColorData& d : myColorData) {
        const uint64_t word = packedColor(d);
        const ColorValue colour = vision::internal::color::RGBColorValue(word);
        bool fits = false;
        for (const PaletteConstraints& c : constraints)
            if (admitted(colour, c)) {
                fits = true;
                break;
            }
        if (fits && word != WHITE && word != BLACK)
            candidates.push_back(d);
    }
    const ColorMatcher matcher(candidates.empty() ? myColorData : candidates);
    return matcher.match(palette, whiteList);
}

bool BackgroundColorSuggestionsImpl::suggestionsAreSimilar(const std::vector<data::DesignColor>& first,
                                                           const std::vector<data::DesignColor>& second) const
{
    std::vector<vision::color::ColorPtr> a, b;
    for (const auto& d : first)
        a.push_back(std::make_shared<vision::color::RGBColor>(d.rgb()));
    for (const auto& d : second)
        b.push_back(std::make_shared<vision::color::RGBColor>(d.rgb()));
    return vision::color::SimilarColorsUtils::instance().similarColorsContained(a, b);
}

} // namespace internal

BackgroundColorSuggestionsPtr createBackgroundColorSuggestions(std::vector<data::ColorData> colorData)
{
    return std::make_shared<internal::BackgroundColorSuggestionsImpl>(std::move(colorData));
}

std::optional<std::vector<data::DesignColor>>
extractPaletteSafety(const BackgroundColorSuggestions& suggestions,
                     const std::vector<vision::image::PlatformImagePtr>& images,
                     const std::vector<PaletteConstraints>& constraints,
                     const std::optional<std::vector<int32_t>>& whiteList)
{
    return tessel::internal::runSafely([&] { return suggestions.extractPalette(images, constraints, whiteList); });
}

} // namespace tessel::background
