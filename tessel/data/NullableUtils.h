#pragma once

#include <optional>

#include "TesselExport.h"

namespace tessel::data {

// Unwraps numbers the host receives as possibly absent.
class TESSEL_EXPORT NullableUtils
{
public:
    static const NullableUtils& instance();

    // Fails as an invalid argument with "double value is null" when absent.
    double doubleValue(std::optional<double> value) const;
    // Fails as an invalid argument with "float value is null" when absent.
    float floatValue(std::optional<float> value) const;

private:
    NullableUtils() = default;
};

} // namespace tessel::data
