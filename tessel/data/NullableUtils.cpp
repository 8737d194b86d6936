#include "data/NullableUtils.h"

#include "base/InvalidArgument.h"

namespace tessel::data {

const NullableUtils& NullableUtils::instance()
{
    static const NullableUtils theInstance;
    return theInstance;
}

double NullableUtils::doubleValue(std::optional<double> value) const
{
    if (!value)
        throw internal::InvalidArgument("double value is null");
    return *value;
}

float NullableUtils::floatValue(std::optional<float> value) const
{
    if (!value)
        throw internal::InvalidArgument("float value is null");
    return *value;
}

} // namespace tessel::data
