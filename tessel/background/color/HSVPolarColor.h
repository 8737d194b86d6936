#pragma once

#include "background/color/Color.h"
#include "background/color/HSVPolarColorValue.h"

namespace tessel::vision::internal::color {

// x and y within -pi..pi (compared in double precision); equal only to itself.
class TESSEL_EXPORT HSVPolarColor : public vision::color::Color
{
public:
    HSVPolarColor(float x, float y);
    explicit HSVPolarColor(const HSVPolarColorValue& value);

    float x() const;
    float y() const;

    bool equals(const vision::color::Color& other) const override { return this == &other; }
    int32_t hashCode() const override;
};

} // namespace tessel::vision::internal::color
