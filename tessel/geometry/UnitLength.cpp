#include "geometry/UnitLength.h"

namespace tessel::geometry {

template <MeasurementUnit Unit>
const char* UnitLength<Unit>::typeName() const
{
    switch (Unit) {
    case MeasurementUnit::MM: return "Millimeters";
    case MeasurementUnit::TENTH_MM: return "TenthMillimeters";
    case MeasurementUnit::INCHES: return "Inches";
    case MeasurementUnit::DOTS: return "Dots";
    }
    return "Millimeters";
}

template class UnitLength<MeasurementUnit::MM>;
template class UnitLength<MeasurementUnit::TENTH_MM>;
template class UnitLength<MeasurementUnit::INCHES>;
template class UnitLength<MeasurementUnit::DOTS>;

} // namespace tessel::geometry
