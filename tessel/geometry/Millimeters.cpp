#include "geometry/Millimeters.h"

namespace tessel::geometry {

Millimeters::Millimeters(float value) : myValue(value) {}

float Millimeters::getValue() const
{
    return myValue;
}

MeasurementUnit Millimeters::unit() const
{
    return MeasurementUnit::MM;
}

const char* Millimeters::typeName() const
{
    return "Millimeters";
}

} // namespace tessel::geometry
