#include "vision/request/VisionEvaluatorRequestBuilder.h"
#include "vision/request/VisionEvaluatorResponse.h"

#include "util/Hashing.h"

namespace tessel::vision::request {

namespace {

std::string flag(bool value)
{
    return value ? "true" : "false";
}

VisionEvaluatorRequestStatus statusOf(std::initializer_list<std::pair<bool, bool>> pairs)
{
    bool any = false;
    for (const auto& [requested, present] : pairs) {
        if (requested && !present)
            return VisionEvaluatorRequestStatus::FAILED;
        any = any || requested;
    }
    return any ? VisionEvaluatorRequestStatus::SUCCESSFUL : VisionEvaluatorRequestStatus::NOT_REQUESTED;
}

} // namespace

std::string VisionEvaluatorRequestImpl::toString() const
{
    return "VisionEvaluatorRequest(withAestheticsScore=" + flag(myFlags.withAestheticsScore)
           + ", withAestheticsAttributes=" + flag(myFlags.withAestheticsAttributes)
           + ", withFeaturePrint=" + flag(myFlags.withFeaturePrint)
           + ", withConvenienceClassification=" + flag(myFlags.withConvenienceClassification)
           + ", withFaces=" + flag(myFlags.withFaces) + ", withSaliencyMap=" + flag(myFlags.withSaliencyMap)
           + ", withImageQualityAssessment=" + flag(myFlags.withImageQualityAssessment) + ")";
}

VisionEvaluatorRequestPtr tessel_vision_request(const std::function<void(VisionEvaluatorRequestBuilder&)>& configure)
{
    VisionEvaluatorRequestBuilder builder;
    configure(builder);
    return builder.build();
}

std::string toString(VisionEvaluatorRequestStatus status)
{
    switch (status) {
    case VisionEvaluatorRequestStatus::SUCCESSFUL: return "SUCCESSFUL";
    case VisionEvaluatorRequestStatus::NOT_REQUESTED: return "NOT_REQUESTED";
    case VisionEvaluatorRequestStatus::FAILED: return "FAILED";
    }
    return {};
}

int32_t VisionEvaluatorResponse::hashCode() const
{
    using util::internal::combine;
    return combine(combine(combine(int32_t(myTesselNetStatus), int32_t(myIqaNetStatus)), int32_t(myFacesStatus)),
                   int32_t(mySaliencyStatus));
}

std::string VisionEvaluatorResponse::toString() const
{
    return "VisionEvaluatorResponse(tesselNetStatus=" + request::toString(myTesselNetStatus) + ", iqaNetStatus="
           + request::toString(myIqaNetStatus) + ", facesStatus=" + request::toString(myFacesStatus)
           + ", saliencyStatus=" + request::toString(mySaliencyStatus) + ")";
}

VisionEvaluatorResponse tessel_vision_response(const data::VisionDescriptors& d, const VisionEvaluatorRequest& r)
{
    return VisionEvaluatorResponse(
        statusOf({{r.withFeaturePrint(), d.featurePrint() != nullptr},
                  {r.withAestheticsScore(), d.aestheticsScore().has_value()},
                  {r.withAestheticsAttributes(), d.aestheticsAttributes().has_value()},
                  {r.withConvenienceClassification(), d.convenienceClassification().has_value()}}),
        statusOf({{r.withImageQualityAssessment(), d.imageQualityAssessment() != nullptr}}),
        statusOf({{r.withFaces(), d.faces() != nullptr}}), statusOf({{r.withSaliencyMap(), d.saliencyMap() != nullptr}}));
}

} // namespace tessel::vision::request
