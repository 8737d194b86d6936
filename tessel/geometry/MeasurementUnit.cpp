#include "geometry/MeasurementUnit.h"

#include "geometry/UnitLength.h"

namespace tessel::geometry {

namespace {
// The single-precision value nearest to 25.4.
constexpr float theMmPerInch = 25.4f;
constexpr float theTenthsPerInch = 254.0f;
constexpr float theTenthsPerMm = 10.0f;
} // namespace

std::string toString(MeasurementUnit unit)
{
    switch (unit) {
    case MeasurementUnit::MM: return "MM";
    case MeasurementUnit::TENTH_MM: return "TENTH_MM";
    case MeasurementUnit::INCHES: return "INCHES";
    case MeasurementUnit::DOTS: return "DOTS";
    }
    return {};
}

float convert(MeasurementUnit from, MeasurementUnit target, float dpi, float v)
{
    // volatile-free single precision: every intermediate is stored as float.
    float step = 0.0f;
    switch (from) {
    case MeasurementUnit::MM:
        switch (target) {
        case MeasurementUnit::MM: return v;
        case MeasurementUnit::TENTH_MM: return v * theTenthsPerMm;
        case MeasurementUnit::INCHES: return v / theMmPerInch;
        case MeasurementUnit::DOTS: step = v * dpi; return step / theMmPerInch;
        }
        break;
    case MeasurementUnit::TENTH_MM:
        switch (target) {
        case MeasurementUnit::MM: return v / theTenthsPerMm;
        case MeasurementUnit::TENTH_MM: return v;
        case MeasurementUnit::INCHES: return v / theTenthsPerInch;
        case MeasurementUnit::DOTS: step = v * dpi; return step / theTenthsPerInch;
        }
        break;
    case MeasurementUnit::INCHES:
        switch (target) {
        case MeasurementUnit::MM: return v * theMmPerInch;
        case MeasurementUnit::TENTH_MM: return v * theTenthsPerInch;
        case MeasurementUnit::INCHES: return v;
        case MeasurementUnit::DOTS: return v * dpi;
        }
        break;
    case MeasurementUnit::DOTS:
        switch (target) {
        case MeasurementUnit::MM: step = v * theMmPerInch; return step / dpi;
        case MeasurementUnit::TENTH_MM: step = v * theTenthsPerInch; return step / dpi;
        case MeasurementUnit::INCHES: return v / dpi;
        case MeasurementUnit::DOTS: return v;
        }
        break;
    }
    return v;
}

std::shared_ptr<const Measurable> of(MeasurementUnit unit, float value)
{
    switch (unit) {
    case MeasurementUnit::MM: return std::make_shared<Millimeters>(value);
    case MeasurementUnit::TENTH_MM: return std::make_shared<TenthMillimeters>(value);
    case MeasurementUnit::INCHES: return std::make_shared<Inches>(value);
    case MeasurementUnit::DOTS: return std::make_shared<Dots>(value);
    }
    return std::make_shared<Millimeters>(value);
}

} // namespace tessel::geometry
