#pragma once

#include "geometry/Measurable.h"

namespace tessel::geometry {

// A length in tenths of a millimetre. Accepts any float, negative, infinite or NaN included.
class TESSEL_EXPORT TenthMillimeters : public Measurable
{
public:
    explicit TenthMillimeters(float value);
    float getValue() const override;
    MeasurementUnit unit() const override;

protected:
    const char* typeName() const override;

private:
    float myValue;
};

} // namespace tessel::geometry
