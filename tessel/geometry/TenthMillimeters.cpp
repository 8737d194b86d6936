#include "geometry/TenthMillimeters.h"

namespace tessel::geometry {

TenthMillimeters::TenthMillimeters(float value) : myValue(value) {}

float TenthMillimeters::getValue() const
{
    return myValue;
}

MeasurementUnit TenthMillimeters::unit() const
{
    return MeasurementUnit::TENTH_MM;
}

const char* TenthMillimeters::typeName() const
{
    return "TenthMillimeters";
}

} // namespace tessel::geometry
