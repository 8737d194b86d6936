#pragma once

#include "geometry/Measurable.h"

namespace tessel::geometry {

// A length in millimetres. Accepts any float, negative, infinite or NaN included.
class TESSEL_EXPORT Millimeters : public Measurable
{
public:
    explicit Millimeters(float value);
    float getValue() const override;
    MeasurementUnit unit() const override;

protected:
    const char* typeName() const override;

private:
    float myValue;
};

} // namespace tessel::geometry
