#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Three signed 16-bit fixed-point fields: bits 0-15 hue (steps of 360/32767
// degrees), 16-31 saturation and 32-47 v (steps of 1/32767).
class TESSEL_EXPORT HSVColorValue
{
public:
    explicit HSVColorValue(uint64_t word, bool /*fromWord*/) : myWord(word) {}
    // Encodes by truncation toward zero; no checks.
    HSVColorValue(float h, float s, float v);
    static HSVColorValue of(const ColorValue& value);

    float h() const;
    float s() const;
    float v() const;
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::HSV, myWord); }
    operator ColorValue() const { return value(); }

private:
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
