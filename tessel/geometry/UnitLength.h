#pragma once

#include "geometry/Measurable.h"

namespace tessel::geometry {

// A length held in one unit. Accepts any float, negative, infinite or NaN
// included. The four units have their own types, so that a length in
// millimetres never equals one in inches of the same number.
template <MeasurementUnit Unit>
class UnitLength : public Measurable
{
public:
    explicit UnitLength(float value) : myValue(value) {}
    float getValue() const override { return myValue; }
    MeasurementUnit unit() const override { return Unit; }

protected:
    const char* typeName() const override;

private:
    float myValue;
};

// The instances live in the library, so that every user sees the same type.
extern template class TESSEL_EXPORT UnitLength<MeasurementUnit::MM>;
extern template class TESSEL_EXPORT UnitLength<MeasurementUnit::TENTH_MM>;
extern template class TESSEL_EXPORT UnitLength<MeasurementUnit::INCHES>;
extern template class TESSEL_EXPORT UnitLength<MeasurementUnit::DOTS>;

using Millimeters = UnitLength<MeasurementUnit::MM>;
using TenthMillimeters = UnitLength<MeasurementUnit::TENTH_MM>;
using Inches = UnitLength<MeasurementUnit::INCHES>;
// Dots are pixels at some DPI.
using Dots = UnitLength<MeasurementUnit::DOTS>;

} // namespace tessel::geometry
