#pragma once

#include "curation/CuratedMediaItem.h"
#include "data/media/VisionedMediaItemBuilder.h"

namespace tessel::curation {

namespace internal::data {
class MutableCuratedMediaItem;
}

// Builds curated items: the eighteen photo values go straight through to an
// inner visioned-item builder, the six curation values are the builder's own.
class TESSEL_EXPORT CuratedMediaItemBuilder
{
public:
    CuratedMediaItemBuilder() = default;
    // Starts with the item's eighteen values.
    explicit CuratedMediaItemBuilder(const data::VisionedMediaItem& item) : myInner(item) {}

    data::VisionedMediaItemBuilder& inner() { return myInner; }

    const std::optional<data::MediaId>& id() const { return myInner.id(); }
    std::optional<int64_t> timestamp() const { return myInner.timestamp(); }
    std::optional<int32_t> width() const { return myInner.width(); }
    std::optional<int32_t> height() const { return myInner.height(); }
    const std::optional<data::Coordinate>& coordinate() const { return myInner.coordinate(); }
    std::optional<bool> screenshot() const { return myInner.screenshot(); }
    std::optional<int32_t> rating() const { return myInner.rating(); }
    std::optional<bool> favorite() const { return myInner.favorite(); }
    std::optional<double> digitalZoomRatio() const { return myInner.digitalZoomRatio(); }
    std::optional<float> aestheticsScore() const { return myInner.aestheticsScore(); }
    const std::optional<data::AestheticsAttributes>& aestheticsAttributes() const { return myInner.aestheticsAttributes(); }
    const std::optional<data::ConvenienceClassification>& convenienceClassification() const { return myInner.convenienceClassification(); }
    const data::FeaturePrintPtr& featurePrint() const { return myInner.featurePrint(); }
    const data::ImageQualityAssessmentPtr& imageQualityAssessment() const { return myInner.imageQualityAssessment(); }
    const data::CategoriesPtr& categories() const { return myInner.categories(); }
    const data::FaceListPtr& faces() const { return myInner.faces(); }
    const data::SaliencyMapPtr& saliencyMap() const { return myInner.saliencyMap(); }
    const data::SaliencyRegionPtr& saliencyRegion() const { return myInner.saliencyRegion(); }

    const std::optional<data::MomentId>& momentId() const { return myMomentId; }
    const std::optional<data::SceneId>& sceneId() const { return mySceneId; }
    std::optional<float> scoreInScene() const { return myScoreInScene; }
    std::optional<float> rankInScene() const { return myRankInScene; }
    const std::optional<data::SeriesId>& seriesId() const { return mySeriesId; }
    bool representsSeries() const { return myRepresentsSeries; }

    CuratedMediaItemBuilder& setId(std::optional<data::MediaId> v) { myInner.setId(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setTimestamp(std::optional<int64_t> v) { myInner.setTimestamp(v); return *this; }
    CuratedMediaItemBuilder& setWidth(std::optional<int32_t> v) { myInner.setWidth(v); return *this; }
    CuratedMediaItemBuilder& setHeight(std::optional<int32_t> v) { myInner.setHeight(v); return *this; }
    CuratedMediaItemBuilder& setCoordinate(std::optional<data::Coordinate> v) { myInner.setCoordinate(v); return *this; }
    CuratedMediaItemBuilder& setScreenshot(std::optional<bool> v) { myInner.setScreenshot(v); return *this; }
    CuratedMediaItemBuilder& setRating(std::optional<int32_t> v) { myInner.setRating(v); return *this; }
    CuratedMediaItemBuilder& setFavorite(std::optional<bool> v) { myInner.setFavorite(v); return *this; }
    CuratedMediaItemBuilder& setDigitalZoomRatio(std::optional<double> v) { myInner.setDigitalZoomRatio(v); return *this; }
    CuratedMediaItemBuilder& setAestheticsScore(std::optional<float> v) { myInner.setAestheticsScore(v); return *this; }
    CuratedMediaItemBuilder& setAestheticsAttributes(std::optional<data::AestheticsAttributes> v) { myInner.setAestheticsAttributes(v); return *this; }
    CuratedMediaItemBuilder& setConvenienceClassification(std::optional<data::ConvenienceClassification> v) { myInner.setConvenienceClassification(v); return *this; }
    CuratedMediaItemBuilder& setFeaturePrint(data::FeaturePrintPtr v) { myInner.setFeaturePrint(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setImageQualityAssessment(data::ImageQualityAssessmentPtr v) { myInner.setImageQualityAssessment(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setCategories(data::CategoriesPtr v) { myInner.setCategories(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setFaces(data::FaceListPtr v) { myInner.setFaces(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setSaliencyMap(data::SaliencyMapPtr v) { myInner.setSaliencyMap(std::move(v)); return *this; }
    CuratedMediaItemBuilder& setSaliencyRegion(data::SaliencyRegionPtr v) { myInner.setSaliencyRegion(std::move(v)); return *this; }

    CuratedMediaItemBuilder& setMomentId(std::optional<data::MomentId> v) { myMomentId = std::move(v); return *this; }
    CuratedMediaItemBuilder& setSceneId(std::optional<data::SceneId> v) { mySceneId = std::move(v); return *this; }
    CuratedMediaItemBuilder& setScoreInScene(std::optional<float> v) { myScoreInScene = v; return *this; }
    CuratedMediaItemBuilder& setRankInScene(std::optional<float> v) { myRankInScene = v; return *this; }
    CuratedMediaItemBuilder& setSeriesId(std::optional<data::SeriesId> v) { mySeriesId = std::move(v); return *this; }
    CuratedMediaItemBuilder& setRepresentsSeries(bool v) { myRepresentsSeries = v; return *this; }

    // A new item each call. The inner builder's failures come first; then a
    // missing moment id fails as an invalid argument.
    CuratedMediaItemPtr build() const;
private:
    friend class internal::data::MutableCuratedMediaItem;
    // As build(), but wraps the given visioned item itself instead of building
    // an equal copy of it; the forwarded values of this builder are not read.
    CuratedMediaItemPtr buildOn(data::VisionedMediaItemPtr item) const;

    data::VisionedMediaItemBuilder myInner;
    std::optional<data::MomentId> myMomentId;
    std::optional<data::SceneId> mySceneId;
    std::optional<float> myScoreInScene;
    std::optional<float> myRankInScene;
    std::optional<data::SeriesId> mySeriesId;
    bool myRepresentsSeries = false;
};

} // namespace tessel::curation
