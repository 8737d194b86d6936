#pragma once

#include <memory>
#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "curation/Occasion.h"
#include "curation/Ranking.h"

namespace tessel::curation {

// The entry object of curation. Holds no state; every call builds what it needs.
class TESSEL_EXPORT Curator
{
public:
    virtual ~Curator() = default;

    // One curated item per element, in input order; a plain media item is
    // curated as a visioned item without vision descriptors.
    virtual CuratedMediaItemList curate(const std::vector<data::MediaItemPtr>& mediaItems) const = 0;
    // The two integers are not read.
    virtual Ranking getCoverRanking(const CuratedMediaItemList& mediaItems, int32_t first, int32_t second) const = 0;
    virtual std::vector<Occasion> getOccasion(const CuratedMediaItemList& mediaItems) const = 0;
    virtual Ranking getRanking(const CuratedMediaItemList& mediaItems) const = 0;
    virtual Ranking getTopsisCoverRanking(const CuratedMediaItemList& mediaItems, const std::vector<float>& aspectRatios,
                                          const CuratedMediaItemList& smartSelection) const = 0;
};

using CuratorPtr = std::shared_ptr<const Curator>;

} // namespace tessel::curation
