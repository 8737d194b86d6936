#include "curation/internal/tree/SelectionTreeFunctions.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "base/NoSuchElement.h"
#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/FloatOrder.h"
#include "curation/internal/data/DateRange.h"

namespace tessel::curation::internal::tree {

namespace {

// The children in rotated order: after the current one, then from the start up to it.
template <typename Visit>
std::optional<size_t> firstRotated(const Node& node, Visit&& accept)
{
    const size_t count = node.childCount();
    const int64_t current = node.currentIndex();
    const size_t start = current < 0 ? 0 : static_cast<size_t>(current) + 1;
    for (size_t k = 0; k < count; ++k) {
        const size_t position = (start + k) % count;
        if (accept(position))
            return position;
    }
    return std::nullopt;
}

bool canGive(const Node& node, size_t position)
{
    return node.childNodes()[position]->peekDeep() != nullptr;
}

int descending(int64_t a, int64_t b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}

int ascendingBool(bool a, bool b)
{
    return a == b ? 0 : (a ? 1 : -1);
}

bool isLandscape(const CuratedMediaItem& item)
{
    return item.height() < item.width();
}

} // namespace

std::optional<size_t> pickByRoundRobin(Node& node)
{
    if (node.pickCount() == 0)
        return node.childCount() > 0 ? std::optional<size_t>(0) : std::nullopt;
    if (node.exhausted())
        return std::nullopt;
    const auto candidate = firstRotated(node, [&](size_t position) { return canGive(node, position); });
    if (!candidate)
        throw tessel::internal::NoSuchElement("List is empty.");
    return candidate;
}

std::optional<size_t> pickByEqualDistribution(Node& node)
{
    if (node.pickCount() == 0)
        return node.childCount() > 0 ? std::optional<size_t>(0) : std::nullopt;
    if (node.exhausted())
        return std::nullopt;
    const float picked = static_cast<float>(node.pickCount());
    std::optional<size_t> firstCandidate;
    const auto preferred = firstRotated(node, [&](size_t position) {
        if (!canGive(node, position))
            return false;
        if (!firstCandidate)
            firstCandidate = position;
        const Node& child = *node.childNodes()[position];
        return child.targetShare() > static_cast<float>(child.pickCount()) / picked;
    });
    return preferred ? preferred : firstCandidate;
}

std::optional<size_t> pickByMediaByScore(Node& node)
{
    if (node.pickCount() < static_cast<int64_t>(node.mediaItems().size())) {
        node.setCurrentIndex(node.pickCount());
        return static_cast<size_t>(node.pickCount());
    }
    return std::nullopt;
}

Node::PickRule toStrategy(PickStrategy strategy)
{
    return strategy == PickStrategy::PICK_BY_ROUND_ROBIN ? Node::PickRule(pickByRoundRobin)
                                                         : Node::PickRule(pickByEqualDistribution);
}

Node::PickRule toStrategy(PickStrategyLeaf)
{
    return pickByMediaByScore;
}

int compareByRelevantMediaSize(const Node& a, const Node& b)
{
    return descending(static_cast<int64_t>(a.mediaItems().size()), static_cast<int64_t>(b.mediaItems().size()));
}

int compareByMaxMediaScore(const Node& a, const Node& b)
{
    const auto ka = a.maxMediaScore();
    const auto kb = b.maxMediaScore();
    if (!ka || !kb)
        return ka ? -1 : (kb ? 1 : 0);
    return -compareFloat(*ka, *kb);
}

int compareByInterestContent(const Node& a, const Node& b)
{
    return descending(a.interestingContentCount(), b.interestingContentCount());
}

int compareByNearDuplicateSize(const Node& a, const Node& b)
{
    return descending(a.nearDuplicateSeriesCount(), b.nearDuplicateSeriesCount());
}

Node::NodeComparator toComparator(SortStrategyNode strategy)
{
    switch (strategy) {
    case SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC:
        return compareByRelevantMediaSize;
    case SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC:
        return [](const Node& a, const Node& b) {
            const int first = compareByNearDuplicateSize(a, b);
            return first != 0 ? first : compareByInterestContent(a, b);
        };
    case SortStrategyNode::COMPARE_BY_INTERESTING_CONTENT_DESC:
        return compareByInterestContent;
    case SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE:
        return compareByMaxMediaScore;
    }
    return compareByRelevantMediaSize;
}

int compareByMediaRankingStrategy(const CuratedMediaItem& a, const CuratedMediaItem& b)
{
    if (int c = -ascendingBool(isRelevant(a), isRelevant(b)))
        return c;
    if (int c = ascendingBool(a.screenshot(), b.screenshot()))
        return c;
    if (int c = ascendingBool(isLowResolution(a), isLowResolution(b)))
        return c;
    if (int c = ascendingBool(isConvenience(a), isConvenience(b)))
        return c;
    return -compareFloat(mediaScore(a), mediaScore(b));
}

int compareByCoverRankingStrategy(const CuratedMediaItem& a, const CuratedMediaItem& b)
{
    if (int c = -ascendingBool(isRelevant(a), isRelevant(b)))
        return c;
    if (int c = ascendingBool(a.screenshot(), b.screenshot()))
        return c;
    if (int c = ascendingBool(isLowResolution(a), isLowResolution(b)))
        return c;
    if (int c = -ascendingBool(isLandscape(a), isLandscape(b)))
        return c;
    if (int c = ascendingBool(isConvenience(a), isConvenience(b)))
        return c;
    return -compareFloat(mediaScore(a), mediaScore(b));
}

Node::ItemComparator toComparator(SortStrategyLeaf strategy)
{
    return strategy == SortStrategyLeaf::COVER_RANKING_STRATEGY ? Node::ItemComparator(compareByCoverRankingStrategy)
                                                                : Node::ItemComparator(compareByMediaRankingStrategy);
}

bool isRelevant(const CuratedMediaItem& item)
{
    if (isConvenience(item))
        return false;
    if (!item.representsSeries() && item.seriesId())
        return false;
    if (isLowResolution(item) || isBlurry(item) || item.screenshot())
        return false;
    return item.rating() != -1;
}

int64_t timePeriod(const CuratedMediaItemList& items)
{
    if (items.empty())
        throw tessel::internal::NoSuchElement("List is empty.");
    int64_t earliest = items.front()->timestamp();
    int64_t latest = earliest;
    for (const auto& item : items) {
        earliest = std::min(earliest, item->timestamp());
        latest = std::max(latest, item->timestamp());
    }
    return latest - earliest;
}

std::vector<std::unique_ptr<Node>> buildDaytimeNodes(const CuratedMediaItemList& dayItems,
                                                     const PhotoSelectionStrategy& strategy)
{
    // Moments in order of first occurrence.
    std::vector<CuratedMediaItemList> moments;
    std::unordered_map<std::string, size_t> momentOf;
    for (const auto& item : dayItems) {
        auto [it, added] = momentOf.emplace(item->momentId().value(), moments.size());
        if (added)
            moments.emplace_back();
        moments[it->second].push_back(item);
    }
    // Each moment goes whole into the daytime bucket of its first photo.
    std::vector<std::pair<data::DateRange, std::vector<size_t>>> buckets;
    for (size_t m = 0; m < moments.size(); ++m) {
        const DateTime first = dateTime(*moments[m].front());
        const DateTime day = first.startOfDay();
        const int32_t hour = first.hour();
        const double justBefore = -0.1;
        std::optional<data::DateRange> bucket;
        if (morningHours.contains(hour))
            bucket.emplace(day.plusHours(5), day.plusHours(12).plusMillis(justBefore));
        else if (afternoonHours.contains(hour))
            bucket.emplace(day.plusHours(12), day.plusHours(17).plusMillis(justBefore));
        else if (eveningHours.contains(hour))
            bucket.emplace(day.plusHours(17), day.plusHours(21).plusMillis(justBefore));
        else if (nightHours.contains(hour))
            bucket.emplace(day.plusHours(21), day.plusDays(1).plusHours(5).plusMillis(justBefore));
        else
            bucket.emplace(day.minusDays(1).plusHours(21), day.plusHours(5).plusMillis(justBefore));
        auto found = std::find_if(buckets.begin(), buckets.end(), [&](const auto& b) { return b.first == *bucket; });
        if (found == buckets.end())
            buckets.emplace_back(*bucket, std::vector<size_t>{m});
        else
            found->second.push_back(m);
    }

    const auto itemComparator = toComparator(strategy.initialSortMedias);
    const auto dayCount = static_cast<float>(dayItems.size());
    std::vector<std::unique_ptr<Node>> daytimeNodes;
    for (const auto& [range, momentPositions] : buckets) {
        size_t bucketSize = 0;
        for (size_t m : momentPositions)
            bucketSize += moments[m].size();
        std::vector<std::unique_ptr<Node>> momentNodes;
        for (size_t m : momentPositions) {
            const CuratedMediaItemList& moment = moments[m];
            std::vector<CuratedMediaItemList> scenes;
            std::unordered_map<std::string, size_t> sceneOf;
            std::optional<size_t> sceneless;
            for (const auto& item : moment) {
                size_t s;
                if (!item->sceneId()) {
                    if (!sceneless) {
                        sceneless = scenes.size();
                        scenes.emplace_back();
                    }
                    s = *sceneless;
                } else {
                    auto [it, added] = sceneOf.emplace(item->sceneId()->value(), scenes.size());
                    if (added)
                        scenes.emplace_back();
                    s = it->second;
                }
                scenes[s].push_back(item);
            }
            std::vector<std::unique_ptr<Node>> sceneNodes;
            for (auto& scene : scenes) {
                const float share = static_cast<float>(scene.size()) / static_cast<float>(moment.size());
                sceneNodes.push_back(std::make_unique<Node>(std::move(scene), itemComparator,
                                                            toStrategy(strategy.pickStrategyMedias), share));
            }
            momentNodes.push_back(std::make_unique<Node>(
                std::move(sceneNodes), toComparator(strategy.initialSortScenes), toStrategy(strategy.pickStrategyScenes),
                static_cast<float>(moment.size()) / static_cast<float>(bucketSize)));
        }
        daytimeNodes.push_back(std::make_unique<Node>(std::move(momentNodes), toComparator(strategy.initialSortMoments),
                                                      toStrategy(strategy.pickStrategyMoments),
                                                      static_cast<float>(bucketSize) / dayCount));
    }
    return daytimeNodes;
}

} // namespace tessel::curation::internal::tree
