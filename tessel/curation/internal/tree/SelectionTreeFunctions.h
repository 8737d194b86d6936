#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "curation/internal/tree/Node.h"
#include "curation/internal/tree/PhotoSelectionStrategy.h"

// The pick rules, comparators and level builders of the selection tree.
namespace tessel::curation::internal::tree {

TESSEL_EXPORT std::optional<size_t> pickByRoundRobin(Node& node);
TESSEL_EXPORT std::optional<size_t> pickByEqualDistribution(Node& node);
TESSEL_EXPORT std::optional<size_t> pickByMediaByScore(Node& node);
TESSEL_EXPORT Node::PickRule toStrategy(PickStrategy strategy);
TESSEL_EXPORT Node::PickRule toStrategy(PickStrategyLeaf strategy);

// Node comparators: descending by their key, equal keys compare equal.
TESSEL_EXPORT int compareByRelevantMediaSize(const Node& a, const Node& b);
TESSEL_EXPORT int compareByMaxMediaScore(const Node& a, const Node& b);
TESSEL_EXPORT int compareByInterestContent(const Node& a, const Node& b);
TESSEL_EXPORT int compareByNearDuplicateSize(const Node& a, const Node& b);
TESSEL_EXPORT Node::NodeComparator toComparator(SortStrategyNode strategy);

// Photo comparators of a scene node.
TESSEL_EXPORT int compareByMediaRankingStrategy(const CuratedMediaItem& a, const CuratedMediaItem& b);
TESSEL_EXPORT int compareByCoverRankingStrategy(const CuratedMediaItem& a, const CuratedMediaItem& b);
TESSEL_EXPORT Node::ItemComparator toComparator(SortStrategyLeaf strategy);

// A photo worth selecting: no convenience shot, no series member that does
// not represent it, sharp, large enough, no screenshot, not rejected (-1).
TESSEL_EXPORT bool isRelevant(const CuratedMediaItem& item);
// Latest minus earliest timestamp; fails with "List is empty." without items.
TESSEL_EXPORT int64_t timePeriod(const CuratedMediaItemList& items);

// The daytime nodes of one day's photos (given in time order) with their
// moment and scene nodes.
TESSEL_EXPORT std::vector<std::unique_ptr<Node>> buildDaytimeNodes(const CuratedMediaItemList& dayItems,
                                                                   const PhotoSelectionStrategy& strategy);

} // namespace tessel::curation::internal::tree
