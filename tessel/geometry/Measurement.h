#pragma once

#include "TesselExport.h"
#include "geometry/MeasurementUnit.h"

namespace tessel::geometry {

// A unit paired with a DPI greater than zero.
class TESSEL_EXPORT Measurement
{
public:
    // Fails as an invalid argument when dpi is not greater than zero (NaN included).
    Measurement(MeasurementUnit unit, float dpi);

    MeasurementUnit getUnit() const { return myUnit; }
    float getDpi() const { return myDpi; }
    // value, given in unit, expressed in this measurement's unit at its DPI.
    float convertFrom(MeasurementUnit unit, float value) const;
    // value, given in this measurement's unit, expressed in unit at its DPI.
    float convertTo(MeasurementUnit unit, float value) const;

private:
    MeasurementUnit myUnit;
    float myDpi;
};

} // namespace tessel::geometry
