#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TesselExport.h"

// The engine's value hashes: fields combined as hash = 31 * hash + next in
// wrapping 32-bit arithmetic, numbers by their bit patterns with every NaN
// folded onto the canonical quiet NaN, texts over their UTF-16 code units.
namespace tessel::util::internal {

TESSEL_EXPORT int32_t hashFloat(float value);
TESSEL_EXPORT int32_t hashDouble(double value);
TESSEL_EXPORT int32_t hashLong(int64_t value);
TESSEL_EXPORT int32_t hashBool(bool value);
// For fields compared as numbers (+0.0 equals -0.0): -0.0 hashes as +0.0,
// so that equal values always hash alike.
inline int32_t hashFloatNumber(float value)
{
    return hashFloat(value == 0.0f ? 0.0f : value);
}
inline int32_t hashDoubleNumber(double value)
{
    return hashDouble(value == 0.0 ? 0.0 : value);
}
TESSEL_EXPORT int32_t hashText(std::string_view utf8);
// The equality of doubles that goes with hashDouble: any two NaNs are equal,
// other values need the same bit pattern (so +0.0 and -0.0 differ).
TESSEL_EXPORT bool sameBits(double a, double b);

// 31 * hash + next without signed overflow.
inline int32_t combine(int32_t hash, int32_t next)
{
    return static_cast<int32_t>(static_cast<uint32_t>(hash) * 31u + static_cast<uint32_t>(next));
}

// List hash: h = 1, then 31 * h + element hash.
template <typename T, typename ElementHash>
int32_t hashList(const std::vector<T>& list, ElementHash elementHash)
{
    int32_t hash = 1;
    for (const T& element : list)
        hash = combine(hash, elementHash(element));
    return hash;
}

template <typename T, typename ElementHash>
int32_t hashOptional(const std::optional<T>& value, ElementHash elementHash)
{
    return value ? elementHash(*value) : 0;
}

} // namespace tessel::util::internal
