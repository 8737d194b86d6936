#pragma once

#include <functional>

#include "TesselExport.h"
#include "data/media/MediaItemBuilder.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "data/media/VisionedMediaItem.h"

namespace tessel::data {

// The eighteen properties of the media-item and vision-descriptors builders as
// one builder; each property is a view of the inner builder's property.
class TESSEL_EXPORT VisionedMediaItemBuilder
{
public:
    VisionedMediaItemBuilder() = default;
    VisionedMediaItemBuilder(const MediaItem& item, const VisionDescriptors& descriptors)
        : myMediaItemBuilder(item), myDescriptorsBuilder(descriptors)
    {
    }
    explicit VisionedMediaItemBuilder(const VisionedMediaItem& item) : VisionedMediaItemBuilder(item, item) {}

    MediaItemBuilder& mediaItemBuilder() { return myMediaItemBuilder; }
    VisionDescriptorsBuilder& descriptorsBuilder() { return myDescriptorsBuilder; }

    const std::optional<MediaId>& id() const { return myMediaItemBuilder.id(); }
    std::optional<int64_t> timestamp() const { return myMediaItemBuilder.timestamp(); }
    std::optional<int32_t> width() const { return myMediaItemBuilder.width(); }
    std::optional<int32_t> height() const { return myMediaItemBuilder.height(); }
    const std::optional<Coordinate>& coordinate() const { return myMediaItemBuilder.coordinate(); }
    std::optional<bool> screenshot() const { return myMediaItemBuilder.screenshot(); }
    std::optional<int32_t> rating() const { return myMediaItemBuilder.rating(); }
    std::optional<bool> favorite() const { return myMediaItemBuilder.favorite(); }
    std::optional<double> digitalZoomRatio() const { return myMediaItemBuilder.digitalZoomRatio(); }
    std::optional<float> aestheticsScore() const { return myDescriptorsBuilder.aestheticsScore(); }
    const std::optional<AestheticsAttributes>& aestheticsAttributes() const { return myDescriptorsBuilder.aestheticsAttributes(); }
    const std::optional<ConvenienceClassification>& convenienceClassification() const { return myDescriptorsBuilder.convenienceClassification(); }
    const FeaturePrintPtr& featurePrint() const { return myDescriptorsBuilder.featurePrint(); }
    const SaliencyMapPtr& saliencyMap() const { return myDescriptorsBuilder.saliencyMap(); }
    const SaliencyRegionPtr& saliencyRegion() const { return myDescriptorsBuilder.saliencyRegion(); }
    const FaceListPtr& faces() const { return myDescriptorsBuilder.faces(); }
    const ImageQualityAssessmentPtr& imageQualityAssessment() const { return myDescriptorsBuilder.imageQualityAssessment(); }
    const CategoriesPtr& categories() const { return myDescriptorsBuilder.categories(); }

    VisionedMediaItemBuilder& setId(std::optional<MediaId> v) { myMediaItemBuilder.setId(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setTimestamp(std::optional<int64_t> v) { myMediaItemBuilder.setTimestamp(v); return *this; }
    VisionedMediaItemBuilder& setWidth(std::optional<int32_t> v) { myMediaItemBuilder.setWidth(v); return *this; }
    VisionedMediaItemBuilder& setHeight(std::optional<int32_t> v) { myMediaItemBuilder.setHeight(v); return *this; }
    VisionedMediaItemBuilder& setCoordinate(std::optional<Coordinate> v) { myMediaItemBuilder.setCoordinate(v); return *this; }
    VisionedMediaItemBuilder& setScreenshot(std::optional<bool> v) { myMediaItemBuilder.setScreenshot(v); return *this; }
    VisionedMediaItemBuilder& setRating(std::optional<int32_t> v) { myMediaItemBuilder.setRating(v); return *this; }
    VisionedMediaItemBuilder& setFavorite(std::optional<bool> v) { myMediaItemBuilder.setFavorite(v); return *this; }
    VisionedMediaItemBuilder& setDigitalZoomRatio(std::optional<double> v) { myMediaItemBuilder.setDigitalZoomRatio(v); return *this; }
    VisionedMediaItemBuilder& setAestheticsScore(std::optional<float> v) { myDescriptorsBuilder.setAestheticsScore(v); return *this; }
    VisionedMediaItemBuilder& setAestheticsAttributes(std::optional<AestheticsAttributes> v) { myDescriptorsBuilder.setAestheticsAttributes(v); return *this; }
    VisionedMediaItemBuilder& setConvenienceClassification(std::optional<ConvenienceClassification> v) { myDescriptorsBuilder.setConvenienceClassification(v); return *this; }
    VisionedMediaItemBuilder& setFeaturePrint(FeaturePrintPtr v) { myDescriptorsBuilder.setFeaturePrint(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setSaliencyMap(SaliencyMapPtr v) { myDescriptorsBuilder.setSaliencyMap(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setSaliencyRegion(SaliencyRegionPtr v) { myDescriptorsBuilder.setSaliencyRegion(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setFaces(FaceListPtr v) { myDescriptorsBuilder.setFaces(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setImageQualityAssessment(ImageQualityAssessmentPtr v) { myDescriptorsBuilder.setImageQualityAssessment(std::move(v)); return *this; }
    VisionedMediaItemBuilder& setCategories(CategoriesPtr v) { myDescriptorsBuilder.setCategories(std::move(v)); return *this; }

    // The media item first, then the descriptors; fails with the first failure.
    VisionedMediaItemPtr build() const;

private:
    MediaItemBuilder myMediaItemBuilder;
    VisionDescriptorsBuilder myDescriptorsBuilder;
};

// Runs the action on an empty builder and builds it.
TESSEL_EXPORT VisionedMediaItemPtr visionedMediaItem(const std::function<void(VisionedMediaItemBuilder&)>& configure);
// Runs the action on a builder made from the two values and builds it.
TESSEL_EXPORT VisionedMediaItemPtr visionedMediaItem(const MediaItem& item, const VisionDescriptors& descriptors,
                                                     const std::function<void(VisionedMediaItemBuilder&)>& configure);

} // namespace tessel::data
