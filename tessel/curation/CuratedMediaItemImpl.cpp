#include "curation/CuratedMediaItemImpl.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::curation {

using util::internal::combine;

namespace {

template <typename T>
std::string textOf(const T& value)
{
    return value ? value->toString() : std::string("null");
}

std::string floatOrNull(const std::optional<float>& value)
{
    return value ? util::internal::floatText(*value) : std::string("null");
}

bool sameNumber(const std::optional<float>& a, const std::optional<float>& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

CuratedMediaItemImpl::CuratedMediaItemImpl(data::VisionedMediaItemPtr item, data::MomentId momentId,
                                           std::optional<data::SceneId> sceneId, std::optional<float> scoreInScene,
                                           std::optional<float> rankInScene, std::optional<data::SeriesId> seriesId,
                                           bool representsSeries)
    : myItem(std::move(item)),
      myMomentId(std::move(momentId)),
      mySceneId(std::move(sceneId)),
      myScoreInScene(scoreInScene),
      myRankInScene(rankInScene),
      mySeriesId(std::move(seriesId)),
      myRepresentsSeries(representsSeries)
{
    using namespace util::internal;
    int32_t hash = myItem->hashCode();
    hash = combine(hash, myMomentId.hashCode());
    hash = combine(hash, mySceneId ? mySceneId->hashCode() : 0);
    hash = combine(hash, myScoreInScene ? hashFloatNumber(*myScoreInScene) : 0);
    hash = combine(hash, myRankInScene ? hashFloatNumber(*myRankInScene) : 0);
    hash = combine(hash, mySeriesId ? mySeriesId->hashCode() : 0);
    myHash = combine(hash, hashBool(myRepresentsSeries));
}

bool CuratedMediaItemImpl::sameAs(const CuratedMediaItemImpl& other) const
{
    if (this == &other)
        return true;
    return myHash == other.myHash && myRepresentsSeries == other.myRepresentsSeries
        && myMomentId == other.myMomentId && mySceneId == other.mySceneId && mySeriesId == other.mySeriesId
        && sameNumber(myScoreInScene, other.myScoreInScene) && sameNumber(myRankInScene, other.myRankInScene)
        && myItem->equals(static_cast<const data::MediaItem&>(*other.myItem));
}

bool CuratedMediaItemImpl::equals(const data::MediaItem& other) const
{
    const auto* curated = dynamic_cast<const CuratedMediaItemImpl*>(&other);
    return curated && sameAs(*curated);
}

bool CuratedMediaItemImpl::equals(const data::VisionDescriptors& other) const
{
    const auto* curated = dynamic_cast<const CuratedMediaItemImpl*>(&other);
    return curated && sameAs(*curated);
}

std::string CuratedMediaItemImpl::toString() const
{
    using util::internal::doubleText;
    std::string faceText = "null";
    if (faces())
        faceText = util::internal::joinListOf(*faces(), [](const data::Face& face) { return face.toString(); });
    return "CuratedMediaItem(id=" + id().toString() + ", timestamp=" + std::to_string(timestamp())
        + ", width=" + std::to_string(width()) + ", height=" + std::to_string(height())
        + ", coordinate=" + (coordinate() ? coordinate()->toString() : "null")
        + ", screenshot=" + (screenshot() ? "true" : "false") + ", rating=" + std::to_string(rating())
        + ", favorite=" + (favorite() ? "true" : "false")
        + ", digitalZoomRatio=" + (digitalZoomRatio() ? doubleText(*digitalZoomRatio()) : "null")
        + ", aestheticsScore=" + floatOrNull(aestheticsScore())
        + ", aestheticsAttributes=" + textOf(aestheticsAttributes())
        + ", convenienceClassification=" + textOf(convenienceClassification())
        + ", featurePrint=" + textOf(featurePrint()) + ", imageQualityAssessment=" + textOf(imageQualityAssessment())
        + ", faces=" + faceText + ", momentId=" + myMomentId.toString() + ", categories=" + textOf(categories())
        + ", sceneId = " + (mySceneId ? mySceneId->toString() : "null")
        + ", scoreInScene=" + floatOrNull(myScoreInScene)
        + ", seriesId=" + (mySeriesId ? mySeriesId->toString() : "null")
        + ", representsSeries=" + (myRepresentsSeries ? "true" : "false") + ")";
}

} // namespace tessel::curation
