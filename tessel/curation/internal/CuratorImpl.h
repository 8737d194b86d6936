#pragma once

#include "curation/Curator.h"

namespace tessel::curation::internal {

class TESSEL_EXPORT CuratorImpl : public Curator
{
public:
    CuratedMediaItemList curate(const std::vector<tessel::data::MediaItemPtr>& mediaItems) const override;
    Ranking getCoverRanking(const CuratedMediaItemList& mediaItems, int32_t first, int32_t second) const override;
    std::vector<Occasion> getOccasion(const CuratedMediaItemList& mediaItems) const override;
    Ranking getRanking(const CuratedMediaItemList& mediaItems) const override;
    Ranking getTopsisCoverRanking(const CuratedMediaItemList& mediaItems, const std::vector<float>& aspectRatios,
                                  const CuratedMediaItemList& smartSelection) const override;
};

} // namespace tessel::curation::internal
