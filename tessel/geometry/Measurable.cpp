#include "geometry/Measurable.h"

#include <bit>
#include <typeinfo>

#include "geometry/Measurement.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

Measurable::~Measurable() = default;

std::shared_ptr<const Measurable> Measurable::convert(MeasurementUnit target, float dpi) const
{
    return of(target, geometry::convert(unit(), target, dpi, getValue()));
}

std::shared_ptr<const Measurable> Measurable::convert(const Measurement& measurement) const
{
    return convert(measurement.getUnit(), measurement.getDpi());
}

bool Measurable::equals(const Measurable& other) const
{
    return typeid(*this) == typeid(other)
        && std::bit_cast<uint32_t>(getValue()) == std::bit_cast<uint32_t>(other.getValue());
}

int32_t Measurable::hashCode() const
{
    return util::internal::hashFloat(getValue());
}

std::string Measurable::toString() const
{
    return std::string(typeName()) + "(value=" + util::internal::floatText(getValue()) + ")";
}

} // namespace tessel::geometry
