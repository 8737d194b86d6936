#pragma once

#include "data/vision/VisionDescriptors.h"

namespace tessel::data {

class VisionDescriptorsBuilder;

// The immutable vision descriptors; shares the component objects it was given.
// Equality, hash and text leave the saliency map out.
class TESSEL_EXPORT VisionDescriptorsImpl : public VisionDescriptors
{
public:
    std::optional<float> aestheticsScore() const override { return myAestheticsScore; }
    const std::optional<AestheticsAttributes>& aestheticsAttributes() const override { return myAestheticsAttributes; }
    const std::optional<ConvenienceClassification>& convenienceClassification() const override
    {
        return myConvenienceClassification;
    }
    const FeaturePrintPtr& featurePrint() const override { return myFeaturePrint; }
    const FaceListPtr& faces() const override { return myFaces; }
    const SaliencyMapPtr& saliencyMap() const override { return mySaliencyMap; }
    const SaliencyRegionPtr& saliencyRegion() const override { return mySaliencyRegion; }
    const ImageQualityAssessmentPtr& imageQualityAssessment() const override { return myImageQualityAssessment; }
    const CategoriesPtr& categories() const override { return myCategories; }

    bool equals(const VisionDescriptors& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

    // The eight compared values of two descriptors, whatever their classes.
    static bool sameValues(const VisionDescriptors& a, const VisionDescriptors& b);
    static int32_t hashOf(const VisionDescriptors& descriptors);
    // "aestheticsScore=..., ..." with the saliency region after the faces (descriptors) or last (visioned items).
    static std::string fieldsText(const VisionDescriptors& descriptors, bool regionLast = false);

private:
    friend class VisionDescriptorsBuilder;
    VisionDescriptorsImpl(std::optional<float> aestheticsScore, std::optional<AestheticsAttributes> aestheticsAttributes,
                          std::optional<ConvenienceClassification> convenienceClassification,
                          FeaturePrintPtr featurePrint, FaceListPtr faces, SaliencyMapPtr saliencyMap,
                          SaliencyRegionPtr saliencyRegion, ImageQualityAssessmentPtr imageQualityAssessment,
                          CategoriesPtr categories);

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

} // namespace tessel::data
