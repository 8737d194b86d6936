#include "curation/internal/CuratorImpl.h"

#include "curation/internal/CurationProcessor.h"
#include "curation/internal/occasion/OccasionClassification.h"
#include "curation/internal/ranking/CoverRanking.h"
#include "curation/internal/ranking/MediaRanking.h"
#include "curation/internal/ranking/TopsisCoverRanking.h"
#include "data/media/VisionedMediaItemBuilder.h"

namespace tessel::curation::internal {

CuratedMediaItemList CuratorImpl::curate(const std::vector<tessel::data::MediaItemPtr>& mediaItems) const
{
    std::vector<tessel::data::VisionedMediaItemPtr> visioned;
    visioned.reserve(mediaItems.size());
    for (const auto& item : mediaItems) {
        if (auto asVisioned = std::dynamic_pointer_cast<const tessel::data::VisionedMediaItem>(item)) {
            visioned.push_back(std::move(asVisioned));
            continue;
        }
        tessel::data::VisionedMediaItemBuilder builder;
        builder.setId(item->id())
            .setTimestamp(item->timestamp())
            .setWidth(item->width())
            .setHeight(item->height())
            .setCoordinate(item->coordinate())
            .setScreenshot(item->screenshot())
            .setRating(item->rating())
            .setFavorite(item->favorite())
            .setDigitalZoomRatio(item->digitalZoomRatio());
        visioned.push_back(builder.build());
    }
    return CurationProcessor().process(visioned);
}

Ranking CuratorImpl::getCoverRanking(const CuratedMediaItemList& mediaItems, int32_t, int32_t) const
{
    return ranking::CoverRanking().internalRank(mediaItems, static_cast<int32_t>(mediaItems.size()));
}

std::vector<Occasion> CuratorImpl::getOccasion(const CuratedMediaItemList& mediaItems) const
{
    return occasion::OccasionClassification().classify(mediaItems);
}

Ranking CuratorImpl::getRanking(const CuratedMediaItemList& mediaItems) const
{
    return ranking::MediaRanking(tree::PhotoSelectionStrategy()).rank(mediaItems, static_cast<int32_t>(mediaItems.size()));
}

Ranking CuratorImpl::getTopsisCoverRanking(const CuratedMediaItemList& mediaItems, const std::vector<float>& aspectRatios,
                                           const CuratedMediaItemList& smartSelection) const
{
    return ranking::TopsisCoverRanking().computeRanking(mediaItems, aspectRatios, smartSelection);
}

} // namespace tessel::curation::internal
