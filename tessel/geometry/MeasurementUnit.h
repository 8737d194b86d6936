#pragma once

#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::geometry {

class Measurable;

// The four units in which the engine's lengths cross a unit boundary.
enum class MeasurementUnit { MM = 0, TENTH_MM = 1, INCHES = 2, DOTS = 3 };

// The entry's name: "MM", "TENTH_MM", "INCHES", "DOTS".
TESSEL_EXPORT std::string toString(MeasurementUnit unit);
// value, read in unit from, expressed in target at dpi dots per inch; every step single precision.
TESSEL_EXPORT float convert(MeasurementUnit from, MeasurementUnit target, float dpi, float value);
// Wraps the value as the length value of the unit.
TESSEL_EXPORT std::shared_ptr<const Measurable> of(MeasurementUnit unit, float value);

} // namespace tessel::geometry
