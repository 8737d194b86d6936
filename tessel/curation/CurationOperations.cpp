#include "curation/CurationOperations.h"

#include "base/SafeOperations.h"
#include "curation/internal/occasion/OccasionClassification.h"

namespace tessel::curation {

using tessel::internal::runSafely;

std::optional<CuratedMediaItemList> curateSafety(const CuratorPtr& curator, const std::vector<data::MediaItemPtr>& items)
{
    return runSafely([&] { return curator->curate(items); });
}

std::optional<Ranking> getRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items)
{
    return runSafely([&] { return curator->getRanking(items); });
}

std::optional<Ranking> getCoverRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items,
                                             int32_t first, int32_t second)
{
    return runSafely([&] { return curator->getCoverRanking(items, first, second); });
}

std::optional<Ranking> getTopsisCoverRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items,
                                                   const std::vector<float>& aspectRatios,
                                                   const CuratedMediaItemList& smartSelection)
{
    return runSafely([&] { return curator->getTopsisCoverRanking(items, aspectRatios, smartSelection); });
}

std::optional<Ranking> getTopsisCoverRankingSafety(const CuratorPtr& curator, const CuratedMediaItemList& items,
                                                   const CuratedMediaItemList& smartSelection)
{
    return runSafely([&] { return curator->getTopsisCoverRanking(items, std::vector<float>{}, smartSelection); });
}

std::optional<std::vector<Occasion>> getOccasionWithoutGeolocation(const CuratedMediaItemList& items)
{
    return runSafely([&] { return internal::occasion::OccasionClassification().classify(items); });
}

} // namespace tessel::curation
