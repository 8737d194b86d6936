#pragma once

#include "TesselExport.h"
#include "geometry/UnitLength.h"

// Creation functions of the geometry package; none of them validates.
namespace tessel::geometry {

TESSEL_EXPORT Dots dots(float value);
TESSEL_EXPORT Inches inches(float value);
TESSEL_EXPORT Millimeters millimeters(float value);
TESSEL_EXPORT TenthMillimeters tenthMillimeters(float value);
// Returns its float unchanged.
TESSEL_EXPORT float dotsOf(float value);
TESSEL_EXPORT Inches inchesOf(float value);
TESSEL_EXPORT Millimeters millimetersOf(float value);
TESSEL_EXPORT TenthMillimeters tenthMillimetersOf(float value);

} // namespace tessel::geometry
