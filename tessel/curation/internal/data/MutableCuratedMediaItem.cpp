#include "curation/internal/data/MutableCuratedMediaItem.h"

#include "curation/CuratedMediaItemBuilder.h"

namespace tessel::curation::internal::data {

CuratedMediaItemPtr MutableCuratedMediaItem::toCuratedMediaItem() const
{
    CuratedMediaItemBuilder builder;
    builder.setMomentId(myMomentId)
        .setSceneId(mySceneId)
        .setScoreInScene(myScoreInScene)
        .setRankInScene(myRankInScene)
        .setSeriesId(mySeriesId)
        .setRepresentsSeries(myRepresentsSeries);
    // The photo is immutable and shared, so the curated item wraps it as it is.
    return builder.buildOn(myItem);
}

bool MutableCuratedMediaItem::operator==(const MutableCuratedMediaItem& other) const
{
    return this == &other || myItem->equals(static_cast<const tessel::data::MediaItem&>(*other.myItem));
}

bool MutableCuratedMediaItem::equals(const tessel::data::MediaItem& other) const
{
    const auto* record = dynamic_cast<const MutableCuratedMediaItem*>(&other);
    return record && *this == *record;
}

bool MutableCuratedMediaItem::equals(const tessel::data::VisionDescriptors& other) const
{
    const auto* record = dynamic_cast<const MutableCuratedMediaItem*>(&other);
    return record && *this == *record;
}

} // namespace tessel::curation::internal::data
