#include "entries/CurationEntries.h"

namespace tessel::entries {

curation::CuratedMediaItemPtr tessel_curation(const std::function<void(curation::CuratedMediaItemBuilder&)>& configure)
{
    curation::CuratedMediaItemBuilder builder;
    configure(builder);
    return builder.build();
}

curation::CuratorPtr tessel_curation_curator(const std::function<void(curation::CuratorBuilder&)>& configure)
{
    curation::CuratorBuilder builder;
    configure(builder);
    return builder.build();
}

curation::CuratedMediaItemList getRankingValue(const curation::Ranking& ranking)
{
    return ranking.value();
}

int32_t getRankingLimit(const curation::Ranking& ranking)
{
    return ranking.limit();
}

std::optional<std::string> generalOccasionOf(const std::string& keyword)
{
    return curation::Occasion::generalOccasionOf(keyword);
}

std::optional<curation::CuratedMediaItemList> curateSafety(const curation::CuratorPtr& curator,
                                                           const std::vector<data::MediaItemPtr>& items)
{
    return curation::curateSafety(curator, items);
}

std::optional<curation::Ranking> getRankingSafety(const curation::CuratorPtr& curator,
                                                  const curation::CuratedMediaItemList& items)
{
    return curation::getRankingSafety(curator, items);
}

std::optional<curation::Ranking> getCoverRankingSafety(const curation::CuratorPtr& curator,
                                                       const curation::CuratedMediaItemList& items, int32_t first,
                                                       int32_t second)
{
    return curation::getCoverRankingSafety(curator, items, first, second);
}

std::optional<curation::Ranking> getTopsisCoverRankingSafety(const curation::CuratorPtr& curator,
                                                             const curation::CuratedMediaItemList& candidates,
                                                             const std::vector<float>& targetAspectRatios,
                                                             const curation::CuratedMediaItemList& marked)
{
    return curation::getTopsisCoverRankingSafety(curator, candidates, targetAspectRatios, marked);
}

std::optional<curation::Ranking> getTopsisCoverRankingSafety(const curation::CuratorPtr& curator,
                                                             const curation::CuratedMediaItemList& candidates,
                                                             const curation::CuratedMediaItemList& marked)
{
    return curation::getTopsisCoverRankingSafety(curator, candidates, marked);
}

std::optional<std::vector<curation::Occasion>> getOccasionWithoutGeolocation(const curation::CuratedMediaItemList& items)
{
    return curation::getOccasionWithoutGeolocation(items);
}

} // namespace tessel::entries
