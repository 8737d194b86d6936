#include "util/Hashing.h"

#include <bit>
#include <cmath>

#include "util/Text.h"

namespace tessel::util::internal {

int32_t hashFloat(float value)
{
    if (std::isnan(value))
        return 0x7fc00000;
    return std::bit_cast<int32_t>(value);
}

int32_t hashLong(int64_t value)
{
    const uint64_t bits = static_cast<uint64_t>(value);
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

int32_t hashDouble(double value)
{
    if (std::isnan(value))
        return hashLong(0x7ff8000000000000LL);
    return hashLong(std::bit_cast<int64_t>(value));
}

bool sameBits(double a, double b)
{
    // Every NaN is the one canonical NaN; anything else compares by its bits.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

int32_t hashBool(bool value)
{
    return value ? 1231 : 1237;
}

int32_t hashText(std::string_view utf8)
{
    int32_t hash = 0;
    for (char16_t unit : toUtf16(utf8))
        hash = combine(hash, static_cast<int32_t>(unit));
    return hash;
}

} // namespace tessel::util::internal
