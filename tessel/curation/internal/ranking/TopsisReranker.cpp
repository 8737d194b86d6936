#include "curation/internal/ranking/TopsisReranker.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>

#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/FloatOrder.h"
#include "curation/internal/ranking/CategoriesMapper.h"
#include "curation/internal/ranking/TopsisCoverRanking.h"

namespace tessel::curation::internal::ranking {

namespace {

constexpr float quotaScale = 10.0f;
constexpr int32_t picksPerMomentPerPass = 3;
constexpr size_t smallCandidateList = 6;
constexpr int32_t goodRatingLevel = 2;
constexpr int32_t acceptableRatingLevel = 4;

struct MomentList
{
    CuratedMediaItemList photos;
    double score;
};

bool contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

int32_t TopsisReranker::ratingLevel(const CuratedMediaItem& item)
{
    if (item.favorite() || item.rating() == 5)
        return 0;
    if (item.rating() == 4)
        return 1;
    if (item.rating() == 0)
        return 2;
    return 6 - item.rating();
}

int32_t TopsisReranker::mainCategoryIndex(const CuratedMediaItem& item)
{
    if (!item.categories())
        return -1;
    return TopsisCoverRanking::topLabelIndex(item);
}

CuratedMediaItemList TopsisReranker::applyRatingPreferences(const CuratedMediaItemList& items)
{
    CuratedMediaItemList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) {
        auto keys = [](const CuratedMediaItem& item) {
            return std::tuple(!(item.favorite() || item.rating() == 5), item.rating() != 4, item.rating() != 0,
                              -static_cast<int64_t>(item.rating()));
        };
        return keys(*a) < keys(*b);
    });
    return sorted;
}

OrderedMap<int32_t, data::ShuffleGroup>
TopsisReranker::sortByRrankingPosition(const std::map<int32_t, data::ShuffleGroup>& groups)
{
    OrderedMap<int32_t, data::ShuffleGroup> ordered;
    for (const auto& [key, group] : groups)
        ordered.entries().emplace_back(key, group);
    return sortByRrankingPosition(ordered);
}

OrderedMap<int32_t, data::ShuffleGroup>
TopsisReranker::sortByRrankingPosition(const OrderedMap<int32_t, data::ShuffleGroup>& groups)
{
    OrderedMap<int32_t, data::ShuffleGroup> sorted = groups;
    std::stable_sort(sorted.entries().begin(), sorted.entries().end(),
                     [](const auto& a, const auto& b) { return a.second.rankingId() < b.second.rankingId(); });
    return sorted;
}

CuratedMediaItemList TopsisReranker::rerankWithMomentsPlus(const CuratedMediaItemList& candidates,
                                                           const CuratedMediaItemList& allItems) const
{
    if (candidates.empty())
        return candidates;
    const bool anyCategories = std::any_of(candidates.begin(), candidates.end(), [](const CuratedMediaItemPtr& item) {
        return item->categories() && !item->categories()->entries().empty();
    });
    if (!anyCategories)
        return candidates;

    const auto mainCategories = TopsisCoverRanking::getMainCategories(allItems);
    float shareSum = 0.0f;
    for (const auto& entry : mainCategories)
        shareSum += entry.second;

    std::unordered_map<int32_t, int32_t> topLabelCounts;
    for (const auto& item : candidates)
        ++topLabelCounts[mainCategoryIndex(*item)];

    OrderedMap<int32_t, int32_t> quota;
    for (const auto& [label, share] : mainCategories)
        quota.put(label, roundHalfUp(share / shareSum * quotaScale));
    for (auto& [label, q] : quota) {
        const auto found = topLabelCounts.find(label);
        q = found == topLabelCounts.end() ? 0 : std::min(q, found->second);
    }
    auto quotaSum = [&] {
        int64_t sum = 0;
        for (const auto& entry : quota)
            sum += entry.second;
        return sum;
    };

    // Moments in order of first appearance, each with its fixed score.
    std::vector<MomentList> moments;
    std::unordered_map<std::string, size_t> momentOf;
    for (const auto& item : candidates) {
        auto [it, added] = momentOf.emplace(item->momentId().value(), moments.size());
        if (added)
            moments.push_back({{}, 0.0});
        moments[it->second].photos.push_back(item);
    }
    for (auto& moment : moments) {
        double sum = 0.0;
        for (const auto& photo : moment.photos) {
            float score = photo->aestheticsScore().value_or(0.0f);
            if (const auto& attributes = photo->aestheticsAttributes()) {
                score += attributes->goodLighting();
                score += attributes->vividColors();
                score += attributes->interestingContent();
            }
            sum += static_cast<double>(score);
        }
        const double average = sum / static_cast<double>(moment.photos.size());
        moment.score = average
            * (static_cast<double>(moment.photos.size()) / static_cast<double>(candidates.size()));
        moment.photos = applyRatingPreferences(moment.photos);
    }
    auto orderMoments = [&] {
        std::stable_sort(moments.begin(), moments.end(), [](const MomentList& a, const MomentList& b) {
            const int32_t la = ratingLevel(*a.photos.front());
            const int32_t lb = ratingLevel(*b.photos.front());
            if (la != lb)
                return la < lb;
            return compareDouble(a.score, b.score) > 0;
        });
    };
    orderMoments();

    const CategoriesMapper mapper;
    std::vector<int32_t> mainLabels;
    for (const auto& entry : mainCategories)
        mainLabels.push_back(entry.first);
    std::vector<int32_t> allowed = mainLabels;
    for (int32_t label : mainLabels)
        for (int32_t related : mapper.relatedCategories(label))
            if (!contains(allowed, related))
                allowed.push_back(related);

    std::unordered_map<CuratedMediaItemPtr, size_t, CuratedItemHash, CuratedItemEqual> positionOf;
    for (size_t i = 0; i < candidates.size(); ++i)
        positionOf.emplace(candidates[i], i);
    const size_t half = candidates.size() / 2;

    CuratedMediaItemList picked;
    while (quotaSum() > 0) {
        orderMoments();
        bool anyPicked = false;
        for (auto& moment : moments) {
            if (quotaSum() <= 0)
                continue;
            CuratedMediaItemList kept;
            std::vector<int32_t> labelsTaken;
            int32_t count = 0;
            for (const auto& photo : moment.photos) {
                const int32_t top = mainCategoryIndex(*photo);
                if (!contains(allowed, top))
                    continue;
                if (count == picksPerMomentPerPass || contains(labelsTaken, top)) {
                    kept.push_back(photo);
                    continue;
                }
                int32_t charged = top;
                if (!contains(mainLabels, top))
                    for (const auto& [label, related] : mapper.entries())
                        if (contains(mainLabels, label) && contains(related, top)) {
                            charged = label;
                            break;
                        }
                const int32_t level = ratingLevel(*photo);
                const bool eligible = candidates.size() < smallCandidateList || level < goodRatingLevel
                    || (positionOf.at(photo) < half && level < acceptableRatingLevel);
                int32_t* remaining = quota.find(charged);
                if (!remaining || *remaining < 1 || !eligible) {
                    kept.push_back(photo);
                    continue;
                }
                picked.push_back(photo);
                labelsTaken.push_back(top);
                --*remaining;
                ++count;
            }
            if (count > 0)
                anyPicked = true;
            moment.photos = std::move(kept);
        }
        std::erase_if(moments, [](const MomentList& moment) { return moment.photos.empty(); });
        if (!anyPicked)
            break;
    }
    return picked;
}

} // namespace tessel::curation::internal::ranking
