#pragma once

#include <functional>

#include "TesselExport.h"
#include "data/vision/VisionDescriptors.h"

namespace tessel::data {

// The only way to make VisionDescriptorsImpl; validates in build().
class TESSEL_EXPORT VisionDescriptorsBuilder
{
public:
    VisionDescriptorsBuilder() = default;
    explicit VisionDescriptorsBuilder(const VisionDescriptors& descriptors) { copyFrom(descriptors); }

    std::optional<float> aestheticsScore() const { return myAestheticsScore; }
    const std::optional<AestheticsAttributes>& aestheticsAttributes() const { return myAestheticsAttributes; }
    const std::optional<ConvenienceClassification>& convenienceClassification() const { return myConvenienceClassification; }
    const FeaturePrintPtr& featurePrint() const { return myFeaturePrint; }
    const FaceListPtr& faces() const { return myFaces; }
    const SaliencyMapPtr& saliencyMap() const { return mySaliencyMap; }
    const SaliencyRegionPtr& saliencyRegion() const { return mySaliencyRegion; }
    const ImageQualityAssessmentPtr& imageQualityAssessment() const { return myImageQualityAssessment; }
    const CategoriesPtr& categories() const { return myCategories; }

    VisionDescriptorsBuilder& setAestheticsScore(std::optional<float> v) { myAestheticsScore = v; return *this; }
    VisionDescriptorsBuilder& setAestheticsAttributes(std::optional<AestheticsAttributes> v) { myAestheticsAttributes = v; return *this; }
    VisionDescriptorsBuilder& setConvenienceClassification(std::optional<ConvenienceClassification> v) { myConvenienceClassification = v; return *this; }
    VisionDescriptorsBuilder& setFeaturePrint(FeaturePrintPtr v) { myFeaturePrint = std::move(v); return *this; }
    VisionDescriptorsBuilder& setFaces(FaceListPtr v) { myFaces = std::move(v); return *this; }
    VisionDescriptorsBuilder& setSaliencyMap(SaliencyMapPtr v) { mySaliencyMap = std::move(v); return *this; }
    VisionDescriptorsBuilder& setSaliencyRegion(SaliencyRegionPtr v) { mySaliencyRegion = std::move(v); return *this; }
    VisionDescriptorsBuilder& setImageQualityAssessment(ImageQualityAssessmentPtr v) { myImageQualityAssessment = std::move(v); return *this; }
    VisionDescriptorsBuilder& setCategories(CategoriesPtr v) { myCategories = std::move(v); return *this; }

    // Takes every value present in the descriptors (faces only when not empty);
    // absent values leave the builder's value as it was.
    VisionDescriptorsBuilder& copyFrom(const VisionDescriptors& descriptors);
    // Fails as an invalid argument for an aesthetics score outside 0..1.
    VisionDescriptorsPtr build() const;
    VisionDescriptorsPtr buildOrNull() const;

private:
    std::optional<float> myAestheticsScore;
    std::optional<AestheticsAttributes> myAestheticsAttributes;
    std::optional<ConvenienceClassification> myConvenienceClassification;
    FeaturePrintPtr myFeaturePrint;
    FaceListPtr myFaces;
    SaliencyMapPtr mySaliencyMap;
    SaliencyRegionPtr mySaliencyRegion;
    ImageQualityAssessmentPtr myImageQualityAssessment;
    CategoriesPtr myCategories;
};

// Runs the action on an empty builder and builds it.
TESSEL_EXPORT VisionDescriptorsPtr visionDescriptors(const std::function<void(VisionDescriptorsBuilder&)>& configure);

} // namespace tessel::data
