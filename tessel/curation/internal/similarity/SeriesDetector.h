#pragma once

#include <algorithm>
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

        // Pairs are visited as they are generated: a burst at one instant
        // makes quadratically many, which are never held in memory.
        forEachNeighbourIndex(items, [&](size_t p, size_t q) {
            if (!isSimilar(prints[p], prints[q]))
                return;
            ClusterItem<T>& first = items[p];
            ClusterItem<T>& second = items[q];
            std::optional<tessel::data::SeriesId> id = first.seriesId ? first.seriesId : second.seriesId;
            if (!id)
                id = tessel::data::SeriesId::fromMediaIds({myIdSelector(first.value), myIdSelector(second.value)});
            first.seriesId = id;
            second.seriesId = id;
        });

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

    // The same arithmetic as the cosine similarity of the two vectors, with
    // the norms taken from the prepared prints.
    static bool isSimilar(const PreparedPrint& a, const PreparedPrint& b)
    {
        if (!a.print || !b.print || typeid(*a.print) != typeid(*b.print))
            return false;
        const std::vector<float>& x = a.print->data();
        const std::vector<float>& y = b.print->data();
        if (x.size() != y.size())
            return false;
        double dot = 0.0;
        for (size_t i = 0; i < x.size(); ++i) {
            const float product = x[i] * y[i];
            dot += static_cast<double>(product);
        }
        double similarity = 0.0;
        if (a.norm != 0.0 && b.norm != 0.0)
            similarity = dot / (std::sqrt(a.norm) * std::sqrt(b.norm));
        return similarity > a.print->similarityThreshold();
    }

    // Calls visit(p, q) with the input positions of every candidate pair:
    // items grouped by exact instant (ascending); each two consecutive groups
    // form a window (a single group is the only window); every pair of
    // positions of a window in lexicographic order.
    template <typename Visit>
    void forEachNeighbourIndex(const std::vector<ClusterItem<T>>& items, Visit&& visit) const
    {
        std::vector<size_t> order(items.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::vector<int64_t> times(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            times[i] = myTimestampSelector(items[i].value);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] < times[b]; });
        // Group bounds in the sorted order.
        std::vector<size_t> starts;
        for (size_t i = 0; i < order.size(); ++i)
            if (i == 0 || times[order[i]] != times[order[i - 1]])
                starts.push_back(i);
        starts.push_back(order.size());
        const size_t groupCount = starts.size() - 1;
        auto visitWindow = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                for (size_t j = i + 1; j < to; ++j)
                    visit(order[i], order[j]);
        };
        if (groupCount == 1) {
            visitWindow(starts[0], starts[1]);
            return;
        }
        for (size_t g = 0; g + 1 < groupCount; ++g)
            visitWindow(starts[g], starts[g + 2]);
    }

    IdSelector myIdSelector;
    TimestampSelector myTimestampSelector;
    FeaturePrintSelector myFeaturePrintSelector;
};

} // namespace tessel::curation::internal::similarity
