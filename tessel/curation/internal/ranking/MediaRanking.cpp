#include "curation/internal/ranking/MediaRanking.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/InvalidArgument.h"
#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/tree/SelectionTreeFunctions.h"

namespace tessel::curation::internal::ranking {

using tree::Node;

namespace {

constexpr int32_t smallestLimit = 26;
constexpr int32_t largestLimit = 375;

float convenienceConfidence(const CuratedMediaItem& item)
{
    const auto& classification = item.convenienceClassification();
    return classification ? classification->confidence() : 0.0f;
}

} // namespace

Ranking MediaRanking::rank(const CuratedMediaItemList& mediaItems, int32_t count) const
{
    if (count == 0 || mediaItems.empty())
        return Ranking({}, 0);
    if (static_cast<int64_t>(mediaItems.size()) < count)
        throw tessel::internal::InvalidArgument("Can't request items above the given list size of `mediaItems`.");

    CuratedMediaItemList sorted = mediaItems;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) {
        if (a->timestamp() != b->timestamp())
            return a->timestamp() < b->timestamp();
        return a->id() < b->id();
    });

    // Moments in order of first occurrence; each goes whole into the day
    // (05:00 to 05:00) of its first photo.
    std::vector<CuratedMediaItemList> moments;
    std::unordered_map<std::string, size_t> momentOf;
    for (const auto& item : sorted) {
        auto [it, added] = momentOf.emplace(item->momentId().value(), moments.size());
        if (added)
            moments.emplace_back();
        moments[it->second].push_back(item);
    }
    std::vector<CuratedMediaItemList> days;
    std::unordered_map<double, size_t> dayOf;
    for (const auto& moment : moments) {
        const DateTime first = dateTime(*moment.front());
        DateTime start = first.startOfDay().plusHours(5);
        if (afterMidnightHours.contains(first.hour()))
            start = start.minusDays(1);
        auto [it, added] = dayOf.emplace(start.epochMillis(), days.size());
        if (added)
            days.emplace_back();
        days[it->second].insert(days[it->second].end(), moment.begin(), moment.end());
    }

    const auto total = static_cast<float>(sorted.size());
    std::vector<std::unique_ptr<Node>> dayNodes;
    dayNodes.reserve(days.size());
    for (const auto& day : days)
        dayNodes.push_back(std::make_unique<Node>(tree::buildDaytimeNodes(day, myStrategy),
                                                  tree::toComparator(myStrategy.initialSortDaytime),
                                                  tree::toStrategy(myStrategy.pickStrategyDaytime),
                                                  static_cast<float>(day.size()) / total));
    Node root(std::move(dayNodes), tree::toComparator(myStrategy.initialSortDays),
              tree::toStrategy(myStrategy.pickStrategyDays), 1.0f);

    CuratedMediaItemList walk;
    walk.reserve(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        if (CuratedMediaItemPtr item = root.next())
            walk.push_back(std::move(item));

    // By rating, highest first, each rating reworked by quality.
    std::map<int32_t, CuratedMediaItemList, std::greater<>> byRating;
    for (const auto& item : walk)
        byRating[item->rating()].push_back(item);
    CuratedMediaItemList ranked;
    ranked.reserve(walk.size());
    for (const auto& [rating, group] : byRating) {
        const CuratedMediaItemList reworked = rankGroup(group);
        ranked.insert(ranked.end(), reworked.begin(), reworked.end());
    }
    std::stable_partition(ranked.begin(), ranked.end(), [](const CuratedMediaItemPtr& item) { return item->favorite(); });

    const bool anyUnrated = std::any_of(mediaItems.begin(), mediaItems.end(),
                                        [](const CuratedMediaItemPtr& item) { return item->rating() == 0; });
    if (anyUnrated)
        std::stable_sort(ranked.begin(), ranked.end(), [](const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) {
            auto tier = [](const CuratedMediaItem& item) {
                return item.rating() >= 3 ? 0 : (item.rating() == 0 ? 1 : 2);
            };
            return tier(*a) < tier(*b);
        });

    const bool fiveAndOne = byRating.count(5) > 0 && byRating.count(1) > 0;
    CuratedMediaItemList representatives;
    std::unordered_set<std::string> scenesSeen;
    bool scenelessSeen = false;
    for (const auto& item : ranked) {
        bool first;
        if (item->sceneId()) {
            first = scenesSeen.insert(item->sceneId()->value()).second;
        } else {
            first = !scenelessSeen;
            scenelessSeen = true;
        }
        if (!first || !tree::isRelevant(*item))
            continue;
        if (fiveAndOne && item->rating() == 1)
            continue;
        representatives.push_back(item);
    }

    std::unordered_set<CuratedMediaItemPtr, CuratedItemHash, CuratedItemEqual> inFront(representatives.begin(),
                                                                                       representatives.end());
    CuratedMediaItemList order = representatives;
    order.reserve(ranked.size());
    for (const auto& item : ranked)
        if (!inFront.count(item))
            order.push_back(item);
    if (count < 0)
        throw tessel::internal::InvalidArgument("Requested element count " + std::to_string(count)
                                                + " is less than zero.");
    CuratedMediaItemList value(order.begin(), order.begin() + std::min<int64_t>(count, static_cast<int64_t>(order.size())));
    const auto limit = std::min(std::max(std::min(static_cast<int32_t>(representatives.size()), largestLimit), smallestLimit),
                                static_cast<int32_t>(order.size()));
    return Ranking(std::move(value), limit);
}

CuratedMediaItemList MediaRanking::rankGroup(const CuratedMediaItemList& items)
{
    CuratedMediaItemList screenshots, blurry, lowResolution, relevant, convenientOrLeading, rest;
    for (const auto& item : items) {
        if (item->screenshot())
            screenshots.push_back(item);
        else if (isBlurry(*item))
            blurry.push_back(item);
        else if (isLowResolution(*item))
            lowResolution.push_back(item);
        else if (tree::isRelevant(*item))
            relevant.push_back(item);
        else if (isConvenience(*item) || item->representsSeries())
            convenientOrLeading.push_back(item);
        else
            rest.push_back(item);
    }
    std::stable_sort(convenientOrLeading.begin(), convenientOrLeading.end(),
                     [](const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) {
                         return convenienceConfidence(*a) < convenienceConfidence(*b);
                     });
    CuratedMediaItemList result;
    result.reserve(items.size());
    for (const auto* part : {&relevant, &convenientOrLeading, &rest, &lowResolution, &blurry, &screenshots})
        result.insert(result.end(), part->begin(), part->end());
    return result;
}

} // namespace tessel::curation::internal::ranking
