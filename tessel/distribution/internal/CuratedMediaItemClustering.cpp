#include "distribution/internal/CuratedMediaItemClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "curation/internal/FloatOrder.h"

namespace tessel::layout::distribution::internal {

using curation::internal::compareDouble;

double CuratedMediaItemClustering::timeWeightedDistance(const curation::CuratedMediaItem& a, const Model& model,
                                                        const curation::CuratedMediaItem& b)
{
    const int64_t ta = a.timestamp();
    const int64_t tb = b.timestamp();
    const uint64_t difference = ta > tb ? static_cast<uint64_t>(ta) - static_cast<uint64_t>(tb)
                                        : static_cast<uint64_t>(tb) - static_cast<uint64_t>(ta);
    const double periods = std::floor(static_cast<double>(difference) / 10800000.0);
    return (periods + 1.0) * model.distance(a, b);
}

int32_t CuratedMediaItemClustering::totalDoublePages(const ClusterList& clusters,
                                                     const data::PageConstraintsExtended& constraints)
{
    int64_t total = 0;
    for (const auto& cluster : clusters)
        total += cluster->requiredDoublePages(constraints);
    return static_cast<int32_t>(total);
}

double CuratedMediaItemClustering::gap(const data::Cluster& earlier, const data::Cluster& later) const
{
    return timeWeightedDistance(*earlier.mediaItems().back(), myModel, *later.mediaItems().front());
}

std::optional<std::pair<size_t, size_t>> CuratedMediaItemClustering::findBestMerge(const ClusterList& clusters,
                                                                                   const MergeCondition& condition) const
{
    std::optional<std::pair<size_t, size_t>> best;
    double bestGap = 0.0;
    for (size_t i = 0; i + 1 < clusters.size(); ++i) {
        if (!condition(*clusters[i], *clusters[i + 1], clusters))
            continue;
        const double g = gap(*clusters[i], *clusters[i + 1]);
        if (!best || compareDouble(g, bestGap) < 0) {
            best = std::make_pair(i, i + 1);
            bestGap = g;
        }
    }
    return best;
}

ClusterList CuratedMediaItemClustering::mergeClusters(const ClusterList& clusters, const MergeCondition& condition) const
{
    ClusterList list = clusters;
    while (const auto merge = findBestMerge(list, condition)) {
        data::Cluster& earlier = *list[merge->first];
        const data::Cluster& later = *list[merge->second];
        curation::CuratedMediaItemList items = earlier.mediaItems();
        items.insert(items.end(), later.mediaItems().begin(), later.mediaItems().end());
        earlier.setMediaItems(std::move(items));
        earlier.setEndsOnRightPage(later.endsOnRightPage());
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(merge->second));
    }
    return list;
}

ClusterList CuratedMediaItemClustering::cluster(const curation::CuratedMediaItemList& items,
                                                const data::PageConstraintsExtended& x) const
{
    curation::CuratedMediaItemList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const curation::CuratedMediaItemPtr& a, const curation::CuratedMediaItemPtr& b) {
                         if (a->timestamp() != b->timestamp())
                             return a->timestamp() < b->timestamp();
                         return a->id() < b->id();
                     });
    std::vector<curation::CuratedMediaItemList> groups;
    std::unordered_map<std::string, size_t> groupOf;
    for (const auto& item : sorted) {
        auto [it, added] = groupOf.emplace(item->momentId().value(), groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(item);
    }
    ClusterList clusters;
    for (size_t i = 0; i < groups.size(); ++i)
        clusters.push_back(std::make_shared<data::Cluster>(
            std::move(groups[i]), 0, i == 0 ? x.pageConstraints().startOnLeftPage() : true,
            i + 1 < groups.size() ? true : x.endsOnRightPage()));

    const int32_t budget = x.countOfDoublePages();
    while (totalDoublePages(clusters, x) > budget) {
        double gapSum = 0.0;
        for (size_t i = 0; i + 1 < clusters.size(); ++i)
            gapSum += gap(*clusters[i], *clusters[i + 1]);
        const double averageGap = gapSum / static_cast<double>(clusters.size() - 1);
        const size_t before = clusters.size();
        clusters = mergeClusters(clusters, [&](const data::Cluster& a, const data::Cluster& b, const ClusterList& list) {
            return gap(a, b) <= averageGap && budget < totalDoublePages(list, x);
        });
        if (clusters.size() == before)
            break;
    }

    clusters = mergeClusters(clusters, [&](const data::Cluster& a, const data::Cluster& b, const ClusterList&) {
        return static_cast<double>(std::min(a.size(), b.size())) < x.averageMediaItemsPerPage();
    });
    if (static_cast<int64_t>(clusters.size()) > budget)
        clusters = mergeClusters(clusters, [&](const data::Cluster&, const data::Cluster&, const ClusterList& list) {
            return static_cast<int64_t>(list.size()) > budget;
        });

    const int32_t spare = budget - totalDoublePages(clusters, x);
    for (int32_t round = 0; round < spare; ++round) {
        data::Cluster* chosen = nullptr;
        double chosenLoad = 0.0;
        for (const auto& c : clusters) {
            if (c->size() < c->usablePages(x) + 2)
                continue;
            const double load = c->mediaItemsPerPage(x);
            if (!chosen || compareDouble(load, chosenLoad) > 0) {
                chosen = c.get();
                chosenLoad = load;
            }
        }
        if (!chosen)
            break;
        chosen->setAdditionalDoublePages(chosen->additionalDoublePages() + 1);
    }

    const int32_t surplus = std::abs(totalDoublePages(clusters, x) - budget);
    for (int32_t round = 0; round < surplus; ++round) {
        data::Cluster* chosen = nullptr;
        double chosenLoad = 0.0;
        for (const auto& c : clusters) {
            if (c->requiredDoublePages(x) < 2)
                continue;
            const int32_t remainingPages = c->usablePages(x) - 2;
            if (remainingPages <= 0
                || std::ceil(static_cast<double>(c->size()) / remainingPages) > x.maxMediaItemsPerPage())
                continue;
            const double load = c->mediaItemsPerPage(x);
            if (!chosen || compareDouble(load, chosenLoad) < 0) {
                chosen = c.get();
                chosenLoad = load;
            }
        }
        if (!chosen)
            break;
        chosen->setAdditionalDoublePages(chosen->additionalDoublePages() - 1);
    }

    if (totalDoublePages(clusters, x) == budget)
        return clusters;
    auto single = std::make_shared<data::Cluster>(sorted, 0, x.pageConstraints().startOnLeftPage(), x.endsOnRightPage());
    single->setAdditionalDoublePages(budget - single->requiredDoublePages(x));
    return {single};
}

} // namespace tessel::layout::distribution::internal
