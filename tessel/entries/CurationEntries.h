#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItemBuilder.h"
#include "curation/CurationOperations.h"
#include "curation/CuratorBuilder.h"

// The curation entries of the exported function table. The safe entries
// (slots 265 to 270) store a failure for the host and return nothing.
namespace tessel::entries {

struct CurationSlots
{
    static constexpr int32_t curatedItemBuilderFromItem = 110;
    static constexpr int32_t curatedItemBuilder = 111;
    static constexpr int32_t curatedItemBuild = 160;
    static constexpr int32_t curate = 230;
    static constexpr int32_t getCoverRanking = 231;
    static constexpr int32_t getOccasion = 232;
    static constexpr int32_t getRanking = 233;
    static constexpr int32_t getTopsisCoverRanking = 234;
    static constexpr int32_t curatorBuilder = 236;
    static constexpr int32_t curatorBuild = 237;
    static constexpr int32_t generalOccasionOf = 240;
    static constexpr int32_t tesselCuration = 260;
    static constexpr int32_t tesselCurationCurator = 261;
    static constexpr int32_t getRankingValue = 262;
    static constexpr int32_t getRankingLimit = 263;
    static constexpr int32_t getOccasionWithoutGeolocation = 265;
    static constexpr int32_t curateSafety = 266;
    static constexpr int32_t getCoverRankingSafety = 267;
    static constexpr int32_t getRankingSafety = 268;
    static constexpr int32_t getTopsisCoverRankingSafety = 269;
    static constexpr int32_t getTopsisCoverRankingSafetyWithoutRatios = 270;
};

// A new builder, the configuring function applied, built; build failures pass on.
TESSEL_EXPORT curation::CuratedMediaItemPtr
tessel_curation(const std::function<void(curation::CuratedMediaItemBuilder&)>& configure);
TESSEL_EXPORT curation::CuratorPtr tessel_curation_curator(const std::function<void(curation::CuratorBuilder&)>& configure);
TESSEL_EXPORT curation::CuratedMediaItemList getRankingValue(const curation::Ranking& ranking);
TESSEL_EXPORT int32_t getRankingLimit(const curation::Ranking& ranking);
TESSEL_EXPORT std::optional<std::string> generalOccasionOf(const std::string& keyword);

TESSEL_EXPORT std::optional<curation::CuratedMediaItemList> curateSafety(const curation::CuratorPtr& curator,
                                                                         const std::vector<data::MediaItemPtr>& items);
TESSEL_EXPORT std::optional<curation::Ranking> getRankingSafety(const curation::CuratorPtr& curator,
                                                                const curation::CuratedMediaItemList& items);
TESSEL_EXPORT std::optional<curation::Ranking> getCoverRankingSafety(const curation::CuratorPtr& curator,
                                                                     const curation::CuratedMediaItemList& items,
                                                                     int32_t first, int32_t second);
TESSEL_EXPORT std::optional<curation::Ranking>
getTopsisCoverRankingSafety(const curation::CuratorPtr& curator, const curation::CuratedMediaItemList& candidates,
                            const std::vector<float>& targetAspectRatios, const curation::CuratedMediaItemList& marked);
TESSEL_EXPORT std::optional<curation::Ranking>
getTopsisCoverRankingSafety(const curation::CuratorPtr& curator, const curation::CuratedMediaItemList& candidates,
                            const curation::CuratedMediaItemList& marked);
TESSEL_EXPORT std::optional<std::vector<curation::Occasion>>
getOccasionWithoutGeolocation(const curation::CuratedMediaItemList& items);

} // namespace tessel::entries
