#pragma once

#include "TesselExport.h"
#include "curation/Ranking.h"
#include "curation/internal/tree/PhotoSelectionStrategy.h"

namespace tessel::curation::internal::ranking {

// Orders a collection by its fitness as a cover: the media ranking under a
// strategy favouring large groups and landscape photos, then poor cover
// material (low resolution, portrait or square, panoramas) moved behind.
class TESSEL_EXPORT CoverRanking
{
public:
    // The one cover strategy, created on first use.
    static const tree::PhotoSelectionStrategy& coverStrategy();

    // Fails as an invalid argument for a negative count or one above the items.
    Ranking internalRank(const CuratedMediaItemList& mediaItems, int32_t count) const;
    static bool isPanorama(const CuratedMediaItem& item);
};

} // namespace tessel::curation::internal::ranking
