#include "data/vision/VisionDescriptorsBuilder.h"

#include "data/vision/VisionDescriptorsImpl.h"
#include "base/InvalidArgument.h"
#include "util/NumberText.h"

namespace tessel::data {

VisionDescriptorsBuilder& VisionDescriptorsBuilder::copyFrom(const VisionDescriptors& d)
{
    if (d.aestheticsScore())
        myAestheticsScore = d.aestheticsScore();
    if (d.aestheticsAttributes())
        myAestheticsAttributes = d.aestheticsAttributes();
    if (d.convenienceClassification())
        myConvenienceClassification = d.convenienceClassification();
    if (d.featurePrint())
        myFeaturePrint = d.featurePrint();
    if (d.faces() && !d.faces()->empty())
        myFaces = d.faces();
    if (d.saliencyMap())
        mySaliencyMap = d.saliencyMap();
    if (d.saliencyRegion())
        mySaliencyRegion = d.saliencyRegion();
    if (d.imageQualityAssessment())
        myImageQualityAssessment = d.imageQualityAssessment();
    if (d.categories())
        myCategories = d.categories();
    return *this;
}

VisionDescriptorsPtr VisionDescriptorsBuilder::build() const
{
    if (myAestheticsScore && !(*myAestheticsScore >= 0.0f && *myAestheticsScore <= 1.0f))
        throw internal::InvalidArgument("AestheticsScore must be null or in 0..1 but was "
                                        + util::internal::floatText(*myAestheticsScore) + ".");
    return VisionDescriptorsPtr(new VisionDescriptorsImpl(myAestheticsScore, myAestheticsAttributes,
                                                          myConvenienceClassification, myFeaturePrint, myFaces,
                                                          mySaliencyMap, mySaliencyRegion, myImageQualityAssessment,
                                                          myCategories));
}

VisionDescriptorsPtr VisionDescriptorsBuilder::buildOrNull() const
{
    try {
        return build();
    } catch (const internal::Failure&) {
        return nullptr;
    }
}

VisionDescriptorsPtr visionDescriptors(const std::function<void(VisionDescriptorsBuilder&)>& configure)
{
    VisionDescriptorsBuilder builder;
    configure(builder);
    return builder.build();
}

} // namespace tessel::data
