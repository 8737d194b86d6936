#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Three signed 16-bit fixed-point fields: bits 0-15 hue (steps of 360/32767
// degrees), 16-31 saturation and 32-47 l (steps of 1/32767).
class TESSEL_EXPORT HSLColorValue
{
public:
    explicit HSLColorValue(uint64_t word, bool /*fromWord*/) : myWord(word) {}
    // Encodes by truncation toward zero; no checks.
    HSLColorValue(float h, float s, float l);
    static HSLColorValue of(const ColorValue& value);

    float h() const;
    float s() const;
    float l() const;
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::HSL, myWord); }
    operator ColorValue() const { return value(); }

private:
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
