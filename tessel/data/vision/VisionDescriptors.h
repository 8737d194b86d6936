#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/vision/AestheticsAttributes.h"
#include "data/vision/Categories.h"
#include "data/vision/ConvenienceClassification.h"
#include "data/vision/Face.h"
#include "data/vision/FeaturePrint.h"
#include "data/quality/ImageQualityAssessment.h"
#include "data/vision/SaliencyMap.h"
#include "data/vision/SaliencyRegion.h"

namespace tessel::data {

using FaceList = std::vector<Face>;
using FaceListPtr = std::shared_ptr<const FaceList>;
using CategoriesPtr = std::shared_ptr<const Categories>;

// Everything the image analysis knows about one photo; every value may be absent.
class TESSEL_EXPORT VisionDescriptors
{
public:
    virtual ~VisionDescriptors();

    virtual std::optional<float> aestheticsScore() const = 0;
    virtual const std::optional<AestheticsAttributes>& aestheticsAttributes() const = 0;
    virtual const std::optional<ConvenienceClassification>& convenienceClassification() const = 0;
    virtual const FeaturePrintPtr& featurePrint() const = 0;
    virtual const FaceListPtr& faces() const = 0;
    virtual const SaliencyMapPtr& saliencyMap() const = 0;
    virtual const SaliencyRegionPtr& saliencyRegion() const = 0;
    virtual const ImageQualityAssessmentPtr& imageQualityAssessment() const = 0;
    virtual const CategoriesPtr& categories() const = 0;

    virtual bool equals(const VisionDescriptors& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

using VisionDescriptorsPtr = std::shared_ptr<const VisionDescriptors>;

} // namespace tessel::data
