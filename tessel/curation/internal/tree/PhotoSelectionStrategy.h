#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::curation::internal::tree {

// Pick rule of an inner node.
enum class PickStrategy : int32_t
{
    PICK_BY_ROUND_ROBIN,
    PICK_BY_EQUAL_DISTRIBUTION
};
// Pick rule of a scene node.
enum class PickStrategyLeaf : int32_t
{
    PICK_BY_MEDIA_SCORE
};
// Order of the child nodes of an inner node.
enum class SortStrategyNode : int32_t
{
    COMPARE_BY_PRIMARY_SIZE_DESC,
    COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC,
    COMPARE_BY_INTERESTING_CONTENT_DESC,
    COMPARE_BY_MAX_MEDIA_SCORE
};
// Order of the media items of a scene node.
enum class SortStrategyLeaf : int32_t
{
    MEDIA_RANKING_STRATEGY,
    COVER_RANKING_STRATEGY
};

TESSEL_EXPORT std::string strategyName(PickStrategy value);
TESSEL_EXPORT std::string strategyName(PickStrategyLeaf value);
TESSEL_EXPORT std::string strategyName(SortStrategyNode value);
TESSEL_EXPORT std::string strategyName(SortStrategyLeaf value);

// How the selection tree orders and picks on each of its levels.
struct TESSEL_EXPORT PhotoSelectionStrategy
{
    SortStrategyNode initialSortDays = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    SortStrategyNode initialSortDaytime = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    SortStrategyNode initialSortMoments = SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC;
    SortStrategyNode initialSortScenes = SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTERESTING_CONTENT_DESC;
    SortStrategyLeaf initialSortMedias = SortStrategyLeaf::MEDIA_RANKING_STRATEGY;
    PickStrategy pickStrategyDays = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyDaytime = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyMoments = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyScenes = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategyLeaf pickStrategyMedias = PickStrategyLeaf::PICK_BY_MEDIA_SCORE;

    bool operator==(const PhotoSelectionStrategy&) const = default;
    int32_t hashCode() const;
    std::string toString() const;
};

} // namespace tessel::curation::internal::tree
