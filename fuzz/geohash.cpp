// Geohashes as stored in records: a 64-bit value taken unchecked, decoded,
// written in base 32 and walked to its neighbours; and coordinates with a
// precision turned into one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/Failure.h"
#include "geometry/geo/Geohash.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using tessel::data::Geohash;
    int64_t value = 0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    try {
        const Geohash stored(value);
        stored.decode();
        stored.toLatLon();
        stored.precision();
        stored.toBase32();
        stored.toString();
        stored.neighbours(true);
    } catch (const tessel::internal::Failure&) {
    }
    if (size >= 2 * sizeof(double) + sizeof(int32_t)) {
        double lat = 0.0;
        double lon = 0.0;
        int32_t precision = 0;
        std::memcpy(&lat, data, sizeof lat);
        std::memcpy(&lon, data + sizeof lat, sizeof lon);
        std::memcpy(&precision, data + 2 * sizeof lat, sizeof precision);
        try {
            const Geohash made(lat, lon, precision);
            made.decode();
            made.toBase32();
            made.neighbours(false);
        } catch (const tessel::internal::Failure&) {
        }
    }
    return 0;
}
