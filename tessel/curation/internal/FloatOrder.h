#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessel::curation::internal {

// The total order of floating-point numbers: -0.0 before 0.0 and NaN above
// every number. Returns a negative number, 0 or a positive number.
template <class T>
int compareTotal(T a, T b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan)
        return aNan == bNan ? 0 : (aNan ? 1 : -1);
    const bool aNegative = std::signbit(a);
    const bool bNegative = std::signbit(b);
    return aNegative == bNegative ? 0 : (aNegative ? -1 : 1);
}

inline int compareFloat(float a, float b)
{
    return compareTotal(a, b);
}

inline int compareDouble(double a, double b)
{
    return compareTotal(a, b);
}

// The larger of two floats in the total order.
inline float maxFloat(float a, float b)
{
    return compareFloat(a, b) >= 0 ? a : b;
}

} // namespace tessel::curation::internal
