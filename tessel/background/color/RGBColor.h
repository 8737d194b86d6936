#pragma once

#include "background/color/Color.h"
#include "background/color/RGBColorValue.h"

namespace tessel::vision::color {

// Channels outside 0..255 are held to that range when packed.
class TESSEL_EXPORT RGBColor : public Color
{
public:
    RGBColor(int32_t r, int32_t g, int32_t b);
    explicit RGBColor(const internal::color::RGBColorValue& value);

    int32_t r() const;
    int32_t g() const;
    int32_t b() const;

    // Same class and components; hash r * 961 + g * 31 + b.
    bool equals(const Color& other) const override;
    int32_t hashCode() const override;
};

} // namespace tessel::vision::color
