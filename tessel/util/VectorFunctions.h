#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "TesselExport.h"

namespace tessel::util::internal {

// Products in single precision, sums in double; 0.0 when either vector has no
// length. Fails as an invalid argument for vectors of different sizes.
TESSEL_EXPORT double cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b);
// The median of a sorted copy; the mean of the middle two for an even count.
TESSEL_EXPORT std::optional<double> median(const std::vector<double>& values);
// As above, the middle two halved in integer arithmetic (truncated toward zero).
TESSEL_EXPORT std::optional<int64_t> median(const std::vector<int64_t>& values);

// Splits ordered items into groups at the pairs the break predicate picks.
// The predicate gets the pair's distance, the window of the distances of up
// to halfWindow pairs on each side (the pair included), and the two items.
template <typename T, typename Distance, typename IsBreak>
std::vector<std::vector<T>> splitAtBreaks(const std::vector<T>& items, int32_t halfWindow, Distance distance,
                                          IsBreak isBreak)
{
    std::vector<std::vector<T>> groups;
    const size_t n = items.size();
    if (n == 0)
        return groups;
    if (n == 1) {
        groups.push_back(items);
        return groups;
    }
    std::vector<double> gaps(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        gaps[i] = distance(items[i], items[i + 1]);
    const int64_t w = halfWindow;
    groups.emplace_back();
    for (size_t i = 0; i + 1 < n; ++i) {
        groups.back().push_back(items[i]);
        const int64_t from = std::max<int64_t>(static_cast<int64_t>(i) - w, 0);
        const int64_t to = std::min<int64_t>(static_cast<int64_t>(i) + w + 1, static_cast<int64_t>(n - 1));
        const std::span<const double> window(gaps.data() + from, static_cast<size_t>(std::max<int64_t>(to - from, 0)));
        if (isBreak(gaps[i], window, items[i], items[i + 1]))
            groups.emplace_back();
        if (i + 2 == n)
            groups.back().push_back(items[i + 1]);
    }
    return groups;
}

} // namespace tessel::util::internal
