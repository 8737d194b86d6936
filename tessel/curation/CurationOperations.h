#pragma once

#include <optional>
#include <vector>

#include "TesselExport.h"
#include "curation/Curator.h"

// The host's entries to curation: each runs exactly one call through the safe
// runner, so that a failure becomes an absent result with its message and
// stack trace stored for the host.
namespace tessel::curation {

TESSEL_EXPORT std::optional<CuratedMediaItemList> curateSafety(const CuratorPtr& curator,
                                                               const std::vector<data::MediaItemPtr>& items);
TESSEL_EXPORT std::optional<Ranking> getRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items);
TESSEL_EXPORT std::optional<Ranking> getCoverRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items,
                                                           int32_t first, int32_t second);
TESSEL_EXPORT std::optional<Ranking> getTopsisCoverRankingSafety(const CuratorPtr& curator,
                                                                 const CuratedMediaItemList& items,
                                                                 const std::vector<float>& aspectRatios,
                                                                 const CuratedMediaItemList& smartSelection);
TESSEL_EXPORT std::optional<Ranking> getTopsisCoverRankingSafety(const CuratorPtr& curator,
                                                                 const CuratedMediaItemList& items,
                                                                 const CuratedMediaItemList& smartSelection);
TESSEL_EXPORT std::optional<std::vector<Occasion>> getOccasionWithoutGeolocation(const CuratedMediaItemList& items);

} // namespace tessel::curation
