#pragma once

#include <functional>

#include "TesselExport.h"
#include "vision/request/VisionEvaluatorRequest.h"

namespace tessel::vision::request {

// Every flag starts true: an unchanged builder asks for everything.
class TESSEL_EXPORT VisionEvaluatorRequestBuilder
{
public:
#define TESSEL_REQUEST_FLAG(name, Name)                                                                            \
    bool name() const { return myFlags.name; }                                                                     \
    void set##Name(bool value) { myFlags.name = value; }                                                           \
    VisionEvaluatorRequestBuilder& name(bool value)                                                                \
    {                                                                                                              \
        myFlags.name = value;                                                                                      \
        return *this;                                                                                              \
    }
    TESSEL_REQUEST_FLAG(withAestheticsAttributes, WithAestheticsAttributes)
    TESSEL_REQUEST_FLAG(withAestheticsScore, WithAestheticsScore)
    TESSEL_REQUEST_FLAG(withConvenienceClassification, WithConvenienceClassification)
    TESSEL_REQUEST_FLAG(withFaces, WithFaces)
    TESSEL_REQUEST_FLAG(withFeaturePrint, WithFeaturePrint)
    TESSEL_REQUEST_FLAG(withImageQualityAssessment, WithImageQualityAssessment)
    TESSEL_REQUEST_FLAG(withOtherAnalysis, WithOtherAnalysis)
    TESSEL_REQUEST_FLAG(withSaliencyMap, WithSaliencyMap)
#undef TESSEL_REQUEST_FLAG

    VisionEvaluatorRequestPtr build() const { return std::make_shared<VisionEvaluatorRequestImpl>(myFlags); }

private:
    VisionEvaluatorRequestImpl::Flags myFlags;
};

TESSEL_EXPORT VisionEvaluatorRequestPtr
tessel_vision_request(const std::function<void(VisionEvaluatorRequestBuilder&)>& configure);

} // namespace tessel::vision::request
