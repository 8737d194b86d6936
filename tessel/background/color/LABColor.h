#pragma once

#include "background/color/Color.h"
#include "background/color/LABColorValue.h"

namespace tessel::vision::color {

// l 0..100, a and b -128..128; fails as an invalid argument outside.
class TESSEL_EXPORT LABColor : public Color
{
public:
    LABColor(float l, float a, float b);
    explicit LABColor(const internal::color::LABColorValue& value);

    float l() const;
    float a() const;
    float b() const;

    bool equals(const Color& other) const override;
    int32_t hashCode() const override;
};

} // namespace tessel::vision::color
