#pragma once

#include <optional>
#include <string>

#include "curation/CuratedMediaItem.h"

namespace tessel::curation::internal::data {

// The working form of one photo while the curate pipeline fills in its
// moment, scene and series; answers every photo query from the photo.
// Equal by its photo alone.
class TESSEL_EXPORT MutableCuratedMediaItem : public tessel::data::VisionedMediaItem
{
public:
    explicit MutableCuratedMediaItem(tessel::data::VisionedMediaItemPtr item) : myItem(std::move(item)) {}

    float aspectRatio() const override { return myItem->aspectRatio(); }
    const std::optional<tessel::data::Coordinate>& coordinate() const override { return myItem->coordinate(); }
    std::optional<double> digitalZoomRatio() const override { return myItem->digitalZoomRatio(); }
    bool favorite() const override { return myItem->favorite(); }
    int32_t height() const override { return myItem->height(); }
    const tessel::data::MediaId& id() const override { return myItem->id(); }
    int32_t rating() const override { return myItem->rating(); }
    bool screenshot() const override { return myItem->screenshot(); }
    int64_t timestamp() const override { return myItem->timestamp(); }
    int32_t width() const override { return myItem->width(); }
    std::optional<float> aestheticsScore() const override { return myItem->aestheticsScore(); }
    const std::optional<tessel::data::AestheticsAttributes>& aestheticsAttributes() const override
    {
        return myItem->aestheticsAttributes();
    }
    const std::optional<tessel::data::ConvenienceClassification>& convenienceClassification() const override
    {
        return myItem->convenienceClassification();
    }
    const tessel::data::FeaturePrintPtr& featurePrint() const override { return myItem->featurePrint(); }
    const tessel::data::FaceListPtr& faces() const override { return myItem->faces(); }
    const tessel::data::SaliencyMapPtr& saliencyMap() const override { return myItem->saliencyMap(); }
    const tessel::data::SaliencyRegionPtr& saliencyRegion() const override { return myItem->saliencyRegion(); }
    const tessel::data::ImageQualityAssessmentPtr& imageQualityAssessment() const override
    {
        return myItem->imageQualityAssessment();
    }
    const tessel::data::CategoriesPtr& categories() const override { return myItem->categories(); }

    const tessel::data::VisionedMediaItemPtr& item() const { return myItem; }
    const std::optional<tessel::data::MomentId>& momentId() const { return myMomentId; }
    const std::optional<tessel::data::SceneId>& sceneId() const { return mySceneId; }
    std::optional<float> scoreInScene() const { return myScoreInScene; }
    std::optional<float> rankInScene() const { return myRankInScene; }
    const std::optional<tessel::data::SeriesId>& seriesId() const { return mySeriesId; }
    bool representsSeries() const { return myRepresentsSeries; }

    void setMomentId(std::optional<tessel::data::MomentId> v) { myMomentId = std::move(v); }
    void setSceneId(std::optional<tessel::data::SceneId> v) { mySceneId = std::move(v); }
    void setScoreInScene(std::optional<float> v) { myScoreInScene = v; }
    void setRankInScene(std::optional<float> v) { myRankInScene = v; }
    void setSeriesId(std::optional<tessel::data::SeriesId> v) { mySeriesId = std::move(v); }
    void setRepresentsSeries(bool v) { myRepresentsSeries = v; }

    // Fails as an invalid argument while the moment id is missing.
    CuratedMediaItemPtr toCuratedMediaItem() const;

    bool operator==(const MutableCuratedMediaItem& other) const;
    // Another working record of an equal photo.
    bool equals(const tessel::data::MediaItem& other) const override;
    bool equals(const tessel::data::VisionDescriptors& other) const override;
    int32_t hashCode() const override { return myItem->hashCode(); }
    std::string toString() const override { return "MutableCuratedMediaItem(item=" + myItem->toString() + ")"; }

private:
    tessel::data::VisionedMediaItemPtr myItem;
    std::optional<tessel::data::MomentId> myMomentId;
    std::optional<tessel::data::SceneId> mySceneId;
    std::optional<float> myScoreInScene;
    std::optional<float> myRankInScene;
    std::optional<tessel::data::SeriesId> mySeriesId;
    bool myRepresentsSeries = true;
};

} // namespace tessel::curation::internal::data
