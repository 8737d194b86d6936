#pragma once

#include "background/color/Color.h"
#include "background/color/GRAYColorValue.h"

namespace tessel::vision::color {

// Fails as an invalid argument for a level outside 0..255.
class TESSEL_EXPORT GRAYColor : public Color
{
public:
    explicit GRAYColor(int32_t gray);
    explicit GRAYColor(const internal::color::GRAYColorValue& value);

    int32_t gray() const;

    bool equals(const Color& other) const override;
    int32_t hashCode() const override;
};

} // namespace tessel::vision::color
