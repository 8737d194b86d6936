#pragma once

#include "background/color/Color.h"
#include "background/color/HSVColorValue.h"

namespace tessel::vision::color {

// Hue in degrees 0..360, saturation and value 0..1; fails as an invalid argument outside.
class TESSEL_EXPORT HSVColor : public Color
{
public:
    HSVColor(float h, float s, float v);
    explicit HSVColor(const internal::color::HSVColorValue& value);

    float h() const;
    float s() const;
    float v() const;

    // Same class and components (bit patterns); hash over the three bit patterns.
    bool equals(const Color& other) const override;
    int32_t hashCode() const override;
};

} // namespace tessel::vision::color
