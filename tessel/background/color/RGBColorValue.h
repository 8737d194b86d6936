#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Bits 0-7 red, 8-15 green, 16-23 blue.
class TESSEL_EXPORT RGBColorValue
{
public:
    explicit RGBColorValue(uint64_t word) : myWord(word) {}
    // Packs the components as given, without masking or checks.
    RGBColorValue(int32_t r, int32_t g, int32_t b)
        : myWord(uint64_t(int64_t(r)) | (uint64_t(int64_t(g)) << 8) | (uint64_t(int64_t(b)) << 16))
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
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
