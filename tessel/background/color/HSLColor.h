#pragma once

#include "background/color/Color.h"
#include "background/color/HSLColorValue.h"

namespace tessel::vision::color {

// Hue in degrees 0..360, saturation and lightness 0..1; fails as an invalid argument outside.
class TESSEL_EXPORT HSLColor : public Color
{
public:
    HSLColor(float h, float s, float l);
    explicit HSLColor(const internal::color::HSLColorValue& value);

    float h() const;
    float s() const;
    float l() const;

    // Same class and components (bit patterns); hash over the three bit patterns.
    bool equals(const Color& other) const override;
    int32_t hashCode() const override;
};

} // namespace tessel::vision::color
