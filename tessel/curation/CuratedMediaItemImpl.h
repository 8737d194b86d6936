#pragma once

#include "curation/CuratedMediaItem.h"

namespace tessel::curation {

class CuratedMediaItemBuilder;

// The one implementation of a curated item: answers every media and vision
// query from the shared visioned item it wraps.
class TESSEL_EXPORT CuratedMediaItemImpl : public CuratedMediaItem
{
public:
    float aspectRatio() const override { return myItem->aspectRatio(); }
    const std::optional<data::Coordinate>& coordinate() const override { return myItem->coordinate(); }
    std::optional<double> digitalZoomRatio() const override { return myItem->digitalZoomRatio(); }
    bool favorite() const override { return myItem->favorite(); }
    int32_t height() const override { return myItem->height(); }
    const data::MediaId& id() const override { return myItem->id(); }
    int32_t rating() const override { return myItem->rating(); }
    bool screenshot() const override { return myItem->screenshot(); }
    int64_t timestamp() const override { return myItem->timestamp(); }
    int32_t width() const override { return myItem->width(); }

    std::optional<float> aestheticsScore() const override { return myItem->aestheticsScore(); }
    const std::optional<data::AestheticsAttributes>& aestheticsAttributes() const override
    {
        return myItem->aestheticsAttributes();
    }
    const std::optional<data::ConvenienceClassification>& convenienceClassification() const override
    {
        return myItem->convenienceClassification();
    }
    const data::FeaturePrintPtr& featurePrint() const override { return myItem->featurePrint(); }
    const data::FaceListPtr& faces() const override { return myItem->faces(); }
    const data::SaliencyMapPtr& saliencyMap() const override { return myItem->saliencyMap(); }
    const data::SaliencyRegionPtr& saliencyRegion() const override { return myItem->saliencyRegion(); }
    const data::ImageQualityAssessmentPtr& imageQualityAssessment() const override
    {
        return myItem->imageQualityAssessment();
    }
    const data::CategoriesPtr& categories() const override { return myItem->categories(); }

    const data::MomentId& momentId() const override { return myMomentId; }
    std::optional<float> rankInScene() const override { return myRankInScene; }
    bool representsSeries() const override { return myRepresentsSeries; }
    const std::optional<data::SceneId>& sceneId() const override { return mySceneId; }
    std::optional<float> scoreInScene() const override { return myScoreInScene; }
    const std::optional<data::SeriesId>& seriesId() const override { return mySeriesId; }

    const data::VisionedMediaItemPtr& item() const { return myItem; }

    // Both are of this class and all seven fields agree; scores compare as numbers.
    bool equals(const data::MediaItem& other) const override;
    bool equals(const data::VisionDescriptors& other) const override;
    int32_t hashCode() const override { return myHash; }
    std::string toString() const override;

private:
    friend class CuratedMediaItemBuilder;
    CuratedMediaItemImpl(data::VisionedMediaItemPtr item, data::MomentId momentId,
                         std::optional<data::SceneId> sceneId, std::optional<float> scoreInScene,
                         std::optional<float> rankInScene, std::optional<data::SeriesId> seriesId,
                         bool representsSeries);
    bool sameAs(const CuratedMediaItemImpl& other) const;

    data::VisionedMediaItemPtr myItem;
    data::MomentId myMomentId;
    std::optional<data::SceneId> mySceneId;
    std::optional<float> myScoreInScene;
    std::optional<float> myRankInScene;
    std::optional<data::SeriesId> mySeriesId;
    bool myRepresentsSeries;
    // The value never changes, and the hash walks the feature print: computed once.
    int32_t myHash;
};

} // namespace tessel::curation
