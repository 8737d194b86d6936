#include "curation/internal/ranking/CoverRanking.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/ranking/MediaRanking.h"

namespace tessel::curation::internal::ranking {

using namespace tree;

const PhotoSelectionStrategy& CoverRanking::coverStrategy()
{
    static const PhotoSelectionStrategy strategy = [] {
        PhotoSelectionStrategy s;
        s.initialSortMoments = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
        s.initialSortScenes = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
        s.initialSortMedias = SortStrategyLeaf::COVER_RANKING_STRATEGY;
        return s;
    }();
    return strategy;
}

bool CoverRanking::isPanorama(const CuratedMediaItem& item)
{
    const double longer = std::max(item.width(), item.height());
    const double shorter = std::min(item.width(), item.height());
    return longer / shorter > 2.35;
}

Ranking CoverRanking::internalRank(const CuratedMediaItemList& mediaItems, int32_t count) const
{
    if (count < 0)
        throw tessel::internal::InvalidArgument("Requested element count " + std::to_string(count)
                                                + " is less than zero.");
    if (count == 0 || mediaItems.empty())
        return Ranking({}, 0);
    if (static_cast<int64_t>(mediaItems.size()) < count)
        throw tessel::internal::InvalidArgument("Can't request items above the given list size of `mediaItems`.");
    CuratedMediaItemList order =
        MediaRanking(coverStrategy()).rank(mediaItems, static_cast<int32_t>(mediaItems.size())).value();
    struct Keys
    {
        bool lowResolution;
        bool portraitOrSquare;
        bool panorama;
        auto operator<=>(const Keys&) const = default;
    };
    std::vector<std::pair<Keys, CuratedMediaItemPtr>> keyed;
    keyed.reserve(order.size());
    for (const auto& item : order)
        keyed.push_back({Keys{isLowResolution(*item), !(item->height() < item->width()), isPanorama(*item)}, item});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CuratedMediaItemList value;
    const size_t taken = std::min(static_cast<size_t>(count), keyed.size());
    for (size_t i = 0; i < taken; ++i)
        value.push_back(keyed[i].second);
    return Ranking(std::move(value), static_cast<int32_t>(taken));
}

} // namespace tessel::curation::internal::ranking
