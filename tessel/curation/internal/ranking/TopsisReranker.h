#pragma once

#include <cstdint>
#include <map>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "curation/internal/OrderedMap.h"
#include "curation/internal/data/ShuffleGroup.h"

namespace tessel::curation::internal::ranking {

// Turns a score order into a selection that follows the set's dominant
// categories in proportion, spreads over its moments and prefers
// favourites and well-rated photos. Stateless.
class TESSEL_EXPORT TopsisReranker
{
public:
    // The picked photos in pick order; the candidates unchanged when none has category values.
    CuratedMediaItemList rerankWithMomentsPlus(const CuratedMediaItemList& candidates,
                                               const CuratedMediaItemList& allItems) const;
    // Favourites and 5 stars, then 4 stars, then unrated, then by rating.
    static CuratedMediaItemList applyRatingPreferences(const CuratedMediaItemList& items);
    // By ranking id ascending; equal ids keep the map's order.
    static OrderedMap<int32_t, data::ShuffleGroup> sortByRrankingPosition(const std::map<int32_t, data::ShuffleGroup>& groups);
    static OrderedMap<int32_t, data::ShuffleGroup> sortByRrankingPosition(const OrderedMap<int32_t, data::ShuffleGroup>& groups);
    // Lower is better: 0 favourite or 5 stars, 1 four stars, 2 unrated, else 6 - rating.
    static int32_t ratingLevel(const CuratedMediaItem& item);
    // The first label holding the largest probability; -1 without categories.
    static int32_t mainCategoryIndex(const CuratedMediaItem& item);
};

} // namespace tessel::curation::internal::ranking
