#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "util/Closeable.h"

// Small utilities of the exported function table; they keep no state and
// change none of their arguments.
namespace tessel::entries {

struct UtilitySlots
{
    static constexpr int32_t closeCatching = 2069;
    static constexpr int32_t coerceIn = 2070;
    static constexpr int32_t cosineSimilarity = 2071;
    static constexpr int32_t hammingDistance = 2072;
    static constexpr int32_t histogramDistance = 2073;
    static constexpr int32_t isEven = 2074;
    static constexpr int32_t medianOfDoubles = 2075;
    static constexpr int32_t medianOfLongs = 2076;
    static constexpr int32_t medianOfDoubleArray = 2077;
};

// The failure raised by closing, or nothing.
TESSEL_EXPORT std::exception_ptr closeCatching(util::internal::Closeable& closeable);
// lo below lo, hi above hi, else the value (NaN unchanged); lo <= hi is not checked.
TESSEL_EXPORT float coerceIn(float value, float lo, float hi);
TESSEL_EXPORT double cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b);
// 1.0 for different sizes, 0.0 for two empty lists, else the share of differing positions.
TESSEL_EXPORT double hammingDistance(const std::vector<bool>& a, const std::vector<bool>& b);
// The Tanimoto distance of the two normalised histograms.
TESSEL_EXPORT double histogramDistance(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
TESSEL_EXPORT bool isEven(int32_t n);
TESSEL_EXPORT std::optional<double> median(const std::vector<double>& values);
TESSEL_EXPORT std::optional<int64_t> median(const std::vector<int64_t>& values);

} // namespace tessel::entries
