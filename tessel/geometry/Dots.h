#pragma once

#include "geometry/Measurable.h"

namespace tessel::geometry {

// A length in dots (pixels at some DPI). Accepts any float, negative, infinite or NaN included.
class TESSEL_EXPORT Dots : public Measurable
{
public:
    explicit Dots(float value);
    float getValue() const override;
    MeasurementUnit unit() const override;

protected:
    const char* typeName() const override;

private:
    float myValue;
};

} // namespace tessel::geometry
