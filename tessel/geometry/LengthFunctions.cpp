#include "geometry/LengthFunctions.h"

namespace tessel::geometry {

Dots dots(float value) { return Dots(value); }
Inches inches(float value) { return Inches(value); }
Millimeters millimeters(float value) { return Millimeters(value); }
TenthMillimeters tenthMillimeters(float value) { return TenthMillimeters(value); }
float dotsOf(float value) { return value; }
Inches inchesOf(float value) { return Inches(value); }
Millimeters millimetersOf(float value) { return Millimeters(value); }
TenthMillimeters tenthMillimetersOf(float value) { return TenthMillimeters(value); }

} // namespace tessel::geometry
