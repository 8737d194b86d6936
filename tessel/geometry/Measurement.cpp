#include "geometry/Measurement.h"

#include "base/InvalidArgument.h"

namespace tessel::geometry {

Measurement::Measurement(MeasurementUnit unit, float dpi) : myUnit(unit), myDpi(dpi)
{
    if (!(dpi > 0.0f))
        throw internal::InvalidArgument("DPI must be greater than zero.");
}

float Measurement::convertFrom(MeasurementUnit unit, float value) const
{
    return convert(unit, myUnit, myDpi, value);
}

float Measurement::convertTo(MeasurementUnit unit, float value) const
{
    return convert(myUnit, unit, myDpi, value);
}

} // namespace tessel::geometry
