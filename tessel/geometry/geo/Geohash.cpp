#include "geometry/geo/Geohash.h"

#include <bit>
#include <cmath>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

namespace {

constexpr uint64_t theLengthMarker = uint64_t(1) << 62;

int64_t quantise(double scaled)
{
    if (std::isnan(scaled) || scaled < 0.0)
        return 0;
    if (scaled >= 2147483647.0)
        return 2147483647;
    return static_cast<int64_t>(scaled);
}

// Bits at positions offset, offset + 2, ... packed into consecutive bits.
uint64_t pack(uint64_t word, int offset, int count)
{
    uint64_t result = 0;
    for (int i = 0; i < count; ++i)
        result |= ((word >> (2 * i + offset)) & 1u) << i;
    return result;
}

// Bit i to position 2i + offset.
uint64_t spread(uint64_t half, int offset, int count)
{
    uint64_t result = 0;
    for (int i = 0; i < count; ++i)
        result |= ((half >> i) & 1u) << (2 * i + offset);
    return result;
}

} // namespace

Geohash::Geohash(double lat, double lon, int32_t precision)
{
    if (precision > maxPrecision)
        throw internal::InvalidArgument("Precession should be lower or equals 12");
    if (precision < minPrecision)
        throw internal::InvalidArgument("Precession should be greater or equals 1");
    const uint64_t la = static_cast<uint64_t>(quantise((lat + 90.0) * 2147483648.0 / 180.0));
    const uint64_t lo = static_cast<uint64_t>(quantise((lon + 180.0) * 2147483648.0 / 360.0));
    uint64_t word = 0;
    for (int i = 0; i <= 30; ++i)
        word |= ((lo >> i) & 1u) << (2 * i);
    for (int i = 1; i <= 30; ++i)
        word |= ((la >> i) & 1u) << (2 * i - 1);
    const int bits = 5 * precision;
    myValue = static_cast<int64_t>((word >> (61 - bits)) | (uint64_t(1) << bits) | theLengthMarker);
}

int Geohash::dataBits() const
{
    const uint64_t low = static_cast<uint64_t>(myValue) & ((uint64_t(1) << 62) - 1);
    return low == 0 ? 0 : 63 - std::countl_zero(low);
}

Geohash Geohash::adjacent(int dLon, int dLat) const
{
    const int n = dataBits();
    const uint64_t bits = static_cast<uint64_t>(myValue) & ((uint64_t(1) << n) - 1);
    const int oddCount = n / 2;
    const int evenCount = (n + 1) / 2;
    uint64_t odd = pack(bits, 1, oddCount);
    uint64_t even = pack(bits, 0, evenCount);
    if (n % 2 == 1) {
        odd += static_cast<uint64_t>(static_cast<int64_t>(dLat));
        even += static_cast<uint64_t>(static_cast<int64_t>(dLon));
    } else {
        even += static_cast<uint64_t>(static_cast<int64_t>(dLat));
        odd += static_cast<uint64_t>(static_cast<int64_t>(dLon));
    }
    const uint64_t combined = (spread(odd, 1, oddCount) | spread(even, 0, evenCount)) & ((uint64_t(1) << n) - 1);
    return Geohash(static_cast<int64_t>(combined | (uint64_t(1) << n) | theLengthMarker));
}

std::vector<Geohash> Geohash::neighbours(bool includeSelf) const
{
    std::vector<Geohash> result{north(), northEast(), east(), southEast(), south(), southWest(), west(), northWest()};
    if (includeSelf)
        result.push_back(*this);
    return result;
}

Geohash::Decoded Geohash::decode() const
{
    const int n = dataBits();
    const uint64_t a = static_cast<uint64_t>(myValue) << (61 - n);
    const uint64_t lonBits = pack(a, 0, 31);
    const uint64_t latBits = pack(a, 1, 30);
    const double b = std::ldexp(1.0, -(n / 2));
    const double latError = 90.0 * b;
    const double lonError = (n % 2 == 0 ? 180.0 : 90.0) * b;
    const double lat = static_cast<double>(latBits) * std::ldexp(1.0, -30) * 180.0 + (-90.0) + latError;
    const double lon = static_cast<double>(lonBits) * std::ldexp(1.0, -31) * 360.0 + (-180.0) + lonError;
    return Decoded(lat, lon, latError, lonError);
}

std::pair<double, double> Geohash::toLatLon() const
{
    const Decoded cell = decode();
    return {cell.lat(), cell.lon()};
}

int32_t Geohash::precision() const
{
    return dataBits() / 5;
}

std::string Geohash::toBase32() const
{
    const int count = precision();
    std::string result(static_cast<size_t>(count), ' ');
    uint64_t bits = static_cast<uint64_t>(myValue);
    for (int i = count - 1; i >= 0; --i) {
        result[static_cast<size_t>(i)] = alphabet[bits & 31u];
        bits >>= 5;
    }
    return result;
}

int32_t Geohash::hashCode() const
{
    return hashLong(myValue);
}

std::string Geohash::toString() const
{
    return "Geohash(value=" + std::to_string(myValue) + ")";
}

bool Geohash::Decoded::operator==(const Decoded& other) const
{
    return std::bit_cast<uint64_t>(myLat) == std::bit_cast<uint64_t>(other.myLat)
        && std::bit_cast<uint64_t>(myLon) == std::bit_cast<uint64_t>(other.myLon)
        && std::bit_cast<uint64_t>(myLatError) == std::bit_cast<uint64_t>(other.myLatError)
        && std::bit_cast<uint64_t>(myLonError) == std::bit_cast<uint64_t>(other.myLonError);
}

int32_t Geohash::Decoded::hashCode() const
{
    int32_t hash = hashDouble(myLat);
    hash = combine(hash, hashDouble(myLon));
    hash = combine(hash, hashDouble(myLatError));
    return combine(hash, hashDouble(myLonError));
}

std::string Geohash::Decoded::toString() const
{
    return "Decoded(lat=" + doubleText(myLat) + ", lon=" + doubleText(myLon) + ", latError="
        + doubleText(myLatError) + ", lonError=" + doubleText(myLonError) + ")";
}

} // namespace tessel::data
