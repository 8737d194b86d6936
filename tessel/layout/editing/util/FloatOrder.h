#pragma once

#include <cmath>

namespace tessel::layout::composition::internal::util {

// The total order of floats used wherever floats are sorted or compared as
// keys: -0.0 before 0.0, NaN after every number and equal to itself.
inline int compareTotal(float a, float b)
{
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN || bNaN)
        return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    const bool aNegative = std::signbit(a);
    const bool bNegative = std::signbit(b);
    return aNegative == bNegative ? 0 : (aNegative ? -1 : 1);
}

inline float maxTotal(float a, float b)
{
    return compareTotal(a, b) >= 0 ? a : b;
}

inline float minTotal(float a, float b)
{
    return compareTotal(a, b) <= 0 ? a : b;
}

} // namespace tessel::layout::composition::internal::util
