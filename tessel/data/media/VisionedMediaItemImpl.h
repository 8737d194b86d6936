#pragma once

#include "data/media/VisionedMediaItem.h"

namespace tessel::data {

class VisionedMediaItemBuilder;

// Holds one media item and one set of descriptors and answers from them.
class TESSEL_EXPORT VisionedMediaItemImpl : public VisionedMediaItem
{
public:
    float aspectRatio() const override { return myMediaItem->aspectRatio(); }
    const std::optional<Coordinate>& coordinate() const override { return myMediaItem->coordinate(); }
    std::optional<double> digitalZoomRatio() const override { return myMediaItem->digitalZoomRatio(); }
    bool favorite() const override { return myMediaItem->favorite(); }
    int32_t height() const override { return myMediaItem->height(); }
    const MediaId& id() const override { return myMediaItem->id(); }
    int32_t rating() const override { return myMediaItem->rating(); }
    bool screenshot() const override { return myMediaItem->screenshot(); }
    int64_t timestamp() const override { return myMediaItem->timestamp(); }
    int32_t width() const override { return myMediaItem->width(); }

    std::optional<float> aestheticsScore() const override { return myDescriptors->aestheticsScore(); }
    const std::optional<AestheticsAttributes>& aestheticsAttributes() const override
    {
        return myDescriptors->aestheticsAttributes();
    }
    const std::optional<ConvenienceClassification>& convenienceClassification() const override
    {
        return myDescriptors->convenienceClassification();
    }
    const FeaturePrintPtr& featurePrint() const override { return myDescriptors->featurePrint(); }
    const FaceListPtr& faces() const override { return myDescriptors->faces(); }
    const SaliencyMapPtr& saliencyMap() const override { return myDescriptors->saliencyMap(); }
    const SaliencyRegionPtr& saliencyRegion() const override { return myDescriptors->saliencyRegion(); }
    const ImageQualityAssessmentPtr& imageQualityAssessment() const override
    {
        return myDescriptors->imageQualityAssessment();
    }
    const CategoriesPtr& categories() const override { return myDescriptors->categories(); }

    const MediaItemPtr& mediaItem() const { return myMediaItem; }
    const VisionDescriptorsPtr& descriptors() const { return myDescriptors; }

    // Exactly this class, with equal media item and equal descriptors.
    bool equals(const MediaItem& other) const override;
    bool equals(const VisionDescriptors& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    friend class VisionedMediaItemBuilder;
    VisionedMediaItemImpl(MediaItemPtr mediaItem, VisionDescriptorsPtr descriptors)
        : myMediaItem(std::move(mediaItem)), myDescriptors(std::move(descriptors))
    {
    }
    bool sameAs(const VisionedMediaItemImpl& other) const;

    MediaItemPtr myMediaItem;
    VisionDescriptorsPtr myDescriptors;
};

} // namespace tessel::data
