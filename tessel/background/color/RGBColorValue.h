#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Bits 0-7 red, 8-15 green, 16-23 blue.
class TESSEL_EXPORT RGBColorValue
{
public:
    explicit RGBColorValue(uint64_t word) : myWord(word) {}
    // Packs the components, each held to 0..255 so that no channel runs into its neighbour.
    RGBColorValue(int32_t r, int32_t g, int32_t b)
        : myWord(channel(r) | (channel(g) << 8) | (channel(b) << 16))
    {
    }
    // Fails with TypeCast for a value of another model.
    static RGBColorValue of(const ColorValue& value);

    int32_t r() const { return int32_t(myWord & 0xFF); }
    int32_t g() const { return int32_t((myWord >> 8) & 0xFF); }
    int32_t b() const { return int32_t((myWord >> 16) & 0xFF); }
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::RGB, myWord); }
    operator ColorValue() const { return value(); }

private:
    static uint64_t channel(int32_t v) { return uint64_t(v < 0 ? 0 : v > 255 ? 255 : v); }

    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
