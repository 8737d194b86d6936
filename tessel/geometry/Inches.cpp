#include "geometry/Inches.h"

namespace tessel::geometry {

Inches::Inches(float value) : myValue(value) {}

float Inches::getValue() const
{
    return myValue;
}

MeasurementUnit Inches::unit() const
{
    return MeasurementUnit::INCHES;
}

const char* Inches::typeName() const
{
    return "Inches";
}

} // namespace tessel::geometry
