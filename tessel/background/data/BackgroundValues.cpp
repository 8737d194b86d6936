#include "background/data/DesignColor.h"
#include "background/data/PaletteConstraints.h"

#include <bit>
#include <cmath>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::background::data {

int32_t DesignColor::hashCode() const
{
    return util::internal::combine(myRgb.hashCode(), myDesignElementId);
}

std::string DesignColor::toString() const
{
    return "DesignColor(rgb=" + myRgb.toString() + ", designElementId=" + std::to_string(myDesignElementId) + ")";
}

} // namespace tessel::background::data

namespace tessel::background::data::colorpalette {

using util::internal::combine;
using util::internal::floatText;
using util::internal::hashFloat;

namespace {

bool sameFloat(float a, float b)
{
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

} // namespace

std::string toString(PaletteType type)
{
    return type == PaletteType::RGB ? "RGB" : "HSV";
}

bool PaletteConstraints::admits(float s, float l) const
{
    return myMinLightness <= l && l <= myMaxLightness && myMinSaturation <= s && s <= myMaxSaturation;
}

bool PaletteConstraints::isFullWindow() const
{
    return myMinSaturation == 0.0f && myMaxSaturation == 1.0f && myMinLightness == 0.0f && myMaxLightness == 1.0f;
}

bool PaletteConstraints::operator==(const PaletteConstraints& o) const
{
    return myPaletteType == o.myPaletteType && myMaxColors == o.myMaxColors
           && sameFloat(myMinSaturation, o.myMinSaturation) && sameFloat(myMaxSaturation, o.myMaxSaturation)
           && sameFloat(myMinLightness, o.myMinLightness) && sameFloat(myMaxLightness, o.myMaxLightness);
}

int32_t PaletteConstraints::hashCode() const
{
    int32_t h = int32_t(myPaletteType);
    h = combine(h, myMaxColors);
    for (float v : {myMinSaturation, myMaxSaturation, myMinLightness, myMaxLightness})
        h = combine(h, hashFloat(v));
    return h;
}

std::string PaletteConstraints::toString() const
{
    return "PaletteConstraints(paletteType=" + colorpalette::toString(myPaletteType) + ", maxColors="
           + std::to_string(myMaxColors) + ", minSaturation=" + floatText(myMinSaturation) + ", maxSaturation="
           + floatText(myMaxSaturation) + ", minLightness=" + floatText(myMinLightness)
           + ", maxLightness=" + floatText(myMaxLightness) + ")";
}

} // namespace tessel::background::data::colorpalette
