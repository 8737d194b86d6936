#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Bits 0-7 the L byte (l x 2.55), 8-15 the a byte (a + 128), 16-23 the b byte (b + 128).
class TESSEL_EXPORT LABColorValue
{
public:
    explicit LABColorValue(uint64_t word, bool /*fromWord*/) : myWord(word) {}
    // Encodes by truncation toward zero after the scaling and shift, each byte held to 0..255.
    LABColorValue(float l, float a, float b);
    static LABColorValue of(const ColorValue& value);

    float l() const;
    float a() const;
    float b() const;
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::LAB, myWord); }
    operator ColorValue() const { return value(); }

private:
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
