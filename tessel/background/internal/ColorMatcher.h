#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "background/data/ColorData.h"
#include "background/data/DesignColor.h"
#include "background/color/ColorValue.h"

namespace tessel::background::internal {

// Gives each palette colour at most one design colour, no design colour
// twice, with the smallest total CIEDE2000 difference; each palette colour
// is linked to its five closest design colours.
class TESSEL_EXPORT ColorMatcher
{
public:
    static constexpr size_t candidatesPerColor = 5;

    struct ColorIdToDistance
    {
        double distance;
        int32_t colorId;
    };

    // Fails with IndexOutOfRange for an entry with fewer than three components.
    explicit ColorMatcher(const std::vector<data::ColorData>& colorData);

    const std::vector<data::DesignColor>& designColors() const { return myDesignColors; }
    // In palette order; an absent or empty white list restricts nothing.
    std::vector<data::DesignColor> match(const std::vector<vision::internal::color::ColorValue>& palette,
                                         const std::optional<std::vector<int32_t>>& whiteList) const;

private:
    std::vector<data::DesignColor> myDesignColors;
};

// The packed RGB word of a colour-table entry, components as they are.
TESSEL_EXPORT uint64_t packedColor(const data::ColorData& entry);

} // namespace tessel::background::internal
