#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "geometry/MeasurementUnit.h"

namespace tessel::geometry {

class Measurement;

// A length in one of the four units. Equal only to a value of the same type
// holding the identical 32-bit pattern (so +0.0 and -0.0 differ).
class TESSEL_EXPORT Measurable
{
public:
    virtual ~Measurable();

    virtual float getValue() const = 0;
    // The unit this length is held in.
    virtual MeasurementUnit unit() const = 0;
    // The value converted into unit at dpi, as the length value of that unit.
    std::shared_ptr<const Measurable> convert(MeasurementUnit target, float dpi) const;
    std::shared_ptr<const Measurable> convert(const Measurement& measurement) const;

    bool equals(const Measurable& other) const;
    int32_t hashCode() const;
    std::string toString() const;

protected:
    virtual const char* typeName() const = 0;
};

inline bool operator==(const Measurable& a, const Measurable& b)
{
    return a.equals(b);
}

} // namespace tessel::geometry
