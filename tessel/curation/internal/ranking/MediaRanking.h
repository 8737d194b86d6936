#pragma once

#include "TesselExport.h"
#include "curation/Ranking.h"
#include "curation/internal/tree/PhotoSelectionStrategy.h"

namespace tessel::curation::internal::ranking {

// The selection order of a collection and the proposed selection size: a
// walk over the selection tree, reworked by ratings, quality faults,
// favourites and scene representatives.
class TESSEL_EXPORT MediaRanking
{
public:
    explicit MediaRanking(tree::PhotoSelectionStrategy strategy) : myStrategy(strategy) {}

    const tree::PhotoSelectionStrategy& strategy() const { return myStrategy; }

    // Fails as an invalid argument when count exceeds the items or is negative.
    Ranking rank(const CuratedMediaItemList& mediaItems, int32_t count) const;
    // One rating's items: relevant ones first, faults last.
    static CuratedMediaItemList rankGroup(const CuratedMediaItemList& items);

private:
    tree::PhotoSelectionStrategy myStrategy;
};

} // namespace tessel::curation::internal::ranking
