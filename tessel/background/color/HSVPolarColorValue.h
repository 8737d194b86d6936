#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Bits 0-31 x and 32-63 y as single-precision bit patterns (NaN canonical).
class TESSEL_EXPORT HSVPolarColorValue
{
public:
    explicit HSVPolarColorValue(uint64_t word, bool /*fromWord*/) : myWord(word) {}
    HSVPolarColorValue(float x, float y);
    static HSVPolarColorValue of(const ColorValue& value);

    float x() const;
    float y() const;
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::HSV_POLAR, myWord); }
    operator ColorValue() const { return value(); }

private:
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
