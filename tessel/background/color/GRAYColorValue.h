#pragma once

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::color {

// Bits 0-31 the grey level.
class TESSEL_EXPORT GRAYColorValue
{
public:
    explicit GRAYColorValue(int32_t gray) : myWord(uint64_t(uint32_t(gray))) {}
    static GRAYColorValue of(const ColorValue& value);

    int32_t gray() const { return int32_t(uint32_t(myWord)); }
    uint64_t word() const { return myWord; }
    ColorValue value() const { return ColorValue(ColorModel::GRAY, myWord); }
    operator ColorValue() const { return value(); }

private:
    uint64_t myWord;
};

} // namespace tessel::vision::internal::color
