#include "curation/internal/tree/PhotoSelectionStrategy.h"

#include "util/Hashing.h"

namespace tessel::curation::internal::tree {

std::string strategyName(PickStrategy value)
{
    return value == PickStrategy::PICK_BY_ROUND_ROBIN ? "PICK_BY_ROUND_ROBIN" : "PICK_BY_EQUAL_DISTRIBUTION";
}

std::string strategyName(PickStrategyLeaf)
{
    return "PICK_BY_MEDIA_SCORE";
}

std::string strategyName(SortStrategyNode value)
{
    switch (value) {
    case SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC:
        return "COMPARE_BY_PRIMARY_SIZE_DESC";
    case SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC:
        return "COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC";
    case SortStrategyNode::COMPARE_BY_INTERESTING_CONTENT_DESC:
        return "COMPARE_BY_INTERESTING_CONTENT_DESC";
    case SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE:
        return "COMPARE_BY_MAX_MEDIA_SCORE";
    }
    return {};
}

std::string strategyName(SortStrategyLeaf value)
{
    return value == SortStrategyLeaf::MEDIA_RANKING_STRATEGY ? "MEDIA_RANKING_STRATEGY" : "COVER_RANKING_STRATEGY";
}

int32_t PhotoSelectionStrategy::hashCode() const
{
    using util::internal::combine;
    using util::internal::hashText;
    int32_t hash = hashText(strategyName(initialSortDays));
    for (const std::string& name :
         {strategyName(initialSortDaytime), strategyName(initialSortMoments), strategyName(initialSortScenes),
          strategyName(initialSortMedias), strategyName(pickStrategyDays), strategyName(pickStrategyDaytime),
          strategyName(pickStrategyMoments), strategyName(pickStrategyScenes), strategyName(pickStrategyMedias)})
        hash = combine(hash, hashText(name));
    return hash;
}

std::string PhotoSelectionStrategy::toString() const
{
    return "PhotoSelectionStrategy(initialSortDays=" + strategyName(initialSortDays)
        + ", initialSortDaytime=" + strategyName(initialSortDaytime)
        + ", initialSortMoments=" + strategyName(initialSortMoments)
        + ", initialSortScenes=" + strategyName(initialSortScenes)
        + ", initialSortMedias=" + strategyName(initialSortMedias)
        + ", pickStrategyDays=" + strategyName(pickStrategyDays)
        + ", pickStrategyDaytime=" + strategyName(pickStrategyDaytime)
        + ", pickStrategyMoments=" + strategyName(pickStrategyMoments)
        + ", pickStrategyScenes=" + strategyName(pickStrategyScenes)
        + ", pickStrategyMedias=" + strategyName(pickStrategyMedias) + ")";
}

} // namespace tessel::curation::internal::tree
