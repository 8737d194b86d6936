#include "geometry/Dots.h"

namespace tessel::geometry {

Dots::Dots(float value) : myValue(value) {}

float Dots::getValue() const
{
    return myValue;
}

MeasurementUnit Dots::unit() const
{
    return MeasurementUnit::DOTS;
}

const char* Dots::typeName() const
{
    return "Dots";
}

} // namespace tessel::geometry
