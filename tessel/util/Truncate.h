#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tessel::util::internal {

// A number toward zero as a 32-bit integer, the way the engine's arithmetic
// expects it: NaN gives 0 and values beyond 32 bits give the nearest limit
// (a plain cast would be undefined there).
inline int32_t truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace tessel::util::internal
