#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <functional>
#include <numeric>
#include <typeinfo>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "curation/internal/similarity/ClusterItem.h"
#include "curation/internal/similarity/Series.h"
#include "data/ids/MediaId.h"
#include "data/vision/FeaturePrint.h"

namespace tessel::curation::internal::similarity {

// Finds series: shots with very similar content (the feature print's own
// similarity test) taken at the same instant or at adjacent distinct instants.
template <typename T>
class SeriesDetector
{
public:
    using IdSelector = std::function<const tessel::data::MediaId&(const T&)>;
    using TimestampSelector = std::function<int64_t(const T&)>;
    using FeaturePrintSelector = std::function<const tessel::data::FeaturePrint*(const T&)>;

    SeriesDetector(IdSelector idSelector, TimestampSelector timestampSelector, FeaturePrintSelector featurePrintSelector)
        : myIdSelector(std::move(idSelector)),
          myTimestampSelector(std::move(timestampSelector)),
          myFeaturePrintSelector(std::move(featurePrintSelector))
    {
    }

    std::vector<Series<T>> process(const std::vector<T>& values) const
    {
        std::vector<ClusterItem<T>> items;
        items.reserve(values.size());
        for (const T& value : values)
            items.push_back(ClusterItem<T>{value, std::nullopt});

        // Every print's norm once, so that each candidate pair costs one dot
        // product; the test gives exactly the print's own similarity test.
        std::vector<PreparedPrint> prints;
        prints.reserve(items.size());
        for (const auto& item : items)
            prints.push_back(prepare(myFeaturePrintSelector(item.value)));

        // Candidate pairs are never collected: a burst at one instant makes
        // quadratically many. Their similarities are computed a block of rows
        // at a time, tile by tile for the cache, and then applied in the
        // prescribed lexicographic order.
        const Windows windows = neighbourWindows(items);
        constexpr size_t blockRows = 32;
        constexpr size_t tileColumns = 64;
        std::vector<uint8_t> similar;
        for (const auto& [from, to] : windows.ranges) {
            const size_t width = to - from;
            for (size_t blockStart = from; blockStart < to; blockStart += blockRows) {
                const size_t blockEnd = std::min(blockStart + blockRows, to);
                similar.assign((blockEnd - blockStart) * width, 0);
                for (size_t tile = blockStart + 1; tile < to; tile += tileColumns) {
                    const size_t tileEnd = std::min(tile + tileColumns, to);
                    for (size_t i = blockStart; i < blockEnd; ++i)
                        for (size_t j = std::max(tile, i + 1); j < tileEnd; ++j)
                            similar[(i - blockStart) * width + (j - from)] =
                                isSimilar(prints[windows.order[i]], prints[windows.order[j]]) ? 1 : 0;
                }
                for (size_t i = blockStart; i < blockEnd; ++i)
                    for (size_t j = i + 1; j < to; ++j)
                        if (similar[(i - blockStart) * width + (j - from)])
                            join(items[windows.order[i]], items[windows.order[j]]);
            }
        }

        std::vector<Series<T>> result;
        std::vector<std::pair<std::string, std::vector<T>>> groups;
        std::unordered_map<std::string, size_t> groupOf;
        for (const auto& item : items) {
            if (!item.seriesId)
                continue;
            auto [it, added] = groupOf.emplace(item.seriesId->value(), groups.size());
            if (added)
                groups.emplace_back(item.seriesId->value(), std::vector<T>());
            groups[it->second].second.push_back(item.value);
        }
        result.reserve(groups.size());
        for (auto& [id, members] : groups)
            result.emplace_back(tessel::data::SeriesId(id), std::move(members));
        return result;
    }

    // The candidate pairs, window after window (for inspection; process
    // visits the same pairs without collecting them).
    std::vector<std::pair<ClusterItem<T>, ClusterItem<T>>>
    generateNeighboursByTimestamp(const std::vector<ClusterItem<T>>& items) const
    {
        std::vector<std::pair<ClusterItem<T>, ClusterItem<T>>> pairs;
        forEachNeighbourIndex(items, [&](size_t p, size_t q) { pairs.emplace_back(items[p], items[q]); });
        return pairs;
    }

private:
    struct PreparedPrint
    {
        const tessel::data::FeaturePrint* print = nullptr;
        double norm = 0.0;
    };

    static PreparedPrint prepare(const tessel::data::FeaturePrint* print)
    {
        PreparedPrint prepared;
        prepared.print = print;
        if (print) {
            double sum = 0.0;
            for (float v : print->data()) {
                const float square = v * v;
                sum += static_cast<double>(square);
            }
            prepared.norm = sum;
        }
        return prepared;
    }

    // The same decision as the print's own similarity test. A quick dot
    // product in sixteen single-precision lanes decides every pair whose
    // similarity lies clearly away from the threshold; its rounding error is
    // below (n / 8 + 16) units of 2^-24 of |x| |y|, so the margin below keeps
    // the decision exact. Pairs within the margin take the reference
    // arithmetic: float products summed in order in double precision.
    static bool isSimilar(const PreparedPrint& a, const PreparedPrint& b)
    {
        if (!a.print || !b.print || typeid(*a.print) != typeid(*b.print))
            return false;
        const std::vector<float>& x = a.print->data();
        const std::vector<float>& y = b.print->data();
        if (x.size() != y.size())
            return false;
        const double threshold = a.print->similarityThreshold();
        const size_t n = x.size();
        if (a.norm != 0.0 && b.norm != 0.0) {
            // Sixteen independent lanes (four registers of four floats).
            typedef float Lanes __attribute__((vector_size(16)));
            Lanes sum0 = {}, sum1 = {}, sum2 = {}, sum3 = {};
            size_t i = 0;
            for (; i + 16 <= n; i += 16) {
                Lanes x0, x1, x2, x3, y0, y1, y2, y3;
                std::memcpy(&x0, x.data() + i, sizeof x0);
                std::memcpy(&x1, x.data() + i + 4, sizeof x1);
                std::memcpy(&x2, x.data() + i + 8, sizeof x2);
                std::memcpy(&x3, x.data() + i + 12, sizeof x3);
                std::memcpy(&y0, y.data() + i, sizeof y0);
                std::memcpy(&y1, y.data() + i + 4, sizeof y1);
                std::memcpy(&y2, y.data() + i + 8, sizeof y2);
                std::memcpy(&y3, y.data() + i + 12, sizeof y3);
                sum0 += x0 * y0;
                sum1 += x1 * y1;
                sum2 += x2 * y2;
                sum3 += x3 * y3;
            }
            float tail = 0.0f;
            for (; i < n; ++i)
                tail += x[i] * y[i];
            const Lanes total = (sum0 + sum1) + (sum2 + sum3);
            const float quick = (total[0] + total[1]) + (total[2] + total[3]) + tail;
            const double scale = std::sqrt(a.norm) * std::sqrt(b.norm);
            if (std::isfinite(quick) && scale > 1e-30 && std::isfinite(scale)) {
                const double approximate = static_cast<double>(quick) / scale;
                const double margin = (static_cast<double>(n) / 8.0 + 16.0) * 6.0e-8 + 1e-12;
                if (approximate > threshold + margin)
                    return true;
                if (approximate < threshold - margin)
                    return false;
            }
        }
        double dot = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const float product = x[i] * y[i];
            dot += static_cast<double>(product);
        }
        double similarity = 0.0;
        if (a.norm != 0.0 && b.norm != 0.0)
            similarity = dot / (std::sqrt(a.norm) * std::sqrt(b.norm));
        return similarity > threshold;
    }

    void join(ClusterItem<T>& first, ClusterItem<T>& second) const
    {
        std::optional<tessel::data::SeriesId> id = first.seriesId ? first.seriesId : second.seriesId;
        if (!id)
            id = tessel::data::SeriesId::fromMediaIds({myIdSelector(first.value), myIdSelector(second.value)});
        first.seriesId = id;
        second.seriesId = id;
    }

    // The items' input positions in time order, and the windows as ranges of
    // that order: items grouped by exact instant (ascending); each two
    // consecutive groups form a window; a single group is the only window.
    struct Windows
    {
        std::vector<size_t> order;
        std::vector<std::pair<size_t, size_t>> ranges;
    };

    Windows neighbourWindows(const std::vector<ClusterItem<T>>& items) const
    {
        Windows windows;
        windows.order.resize(items.size());
        std::iota(windows.order.begin(), windows.order.end(), size_t{0});
        std::vector<int64_t> times(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            times[i] = myTimestampSelector(items[i].value);
        std::stable_sort(windows.order.begin(), windows.order.end(),
                         [&](size_t a, size_t b) { return times[a] < times[b]; });
        std::vector<size_t> starts;
        for (size_t i = 0; i < windows.order.size(); ++i)
            if (i == 0 || times[windows.order[i]] != times[windows.order[i - 1]])
                starts.push_back(i);
        starts.push_back(windows.order.size());
        const size_t groupCount = starts.size() - 1;
        if (groupCount == 1)
            windows.ranges.emplace_back(starts[0], starts[1]);
        for (size_t g = 0; groupCount > 1 && g + 1 < groupCount; ++g)
            windows.ranges.emplace_back(starts[g], starts[g + 2]);
        return windows;
    }

    // Calls visit(p, q) with the input positions of every candidate pair:
    // window after window, every pair of positions of a window in
    // lexicographic order.
    template <typename Visit>
    void forEachNeighbourIndex(const std::vector<ClusterItem<T>>& items, Visit&& visit) const
    {
        const Windows windows = neighbourWindows(items);
        for (const auto& [from, to] : windows.ranges)
            for (size_t i = from; i < to; ++i)
                for (size_t j = i + 1; j < to; ++j)
                    visit(windows.order[i], windows.order[j]);
    }

    IdSelector myIdSelector;
    TimestampSelector myTimestampSelector;
    FeaturePrintSelector myFeaturePrintSelector;
};

} // namespace tessel::curation::internal::similarity
