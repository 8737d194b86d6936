#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "data/vision/VisionDescriptors.h"
#include "vision/request/VisionEvaluatorRequest.h"

namespace tessel::vision::request {

enum class VisionEvaluatorRequestStatus { SUCCESSFUL = 0, NOT_REQUESTED = 1, FAILED = 2 };

TESSEL_EXPORT std::string toString(VisionEvaluatorRequestStatus status);

// Per group of components, whether what was asked for arrived.
class TESSEL_EXPORT VisionEvaluatorResponse
{
public:
    VisionEvaluatorResponse(VisionEvaluatorRequestStatus tesselNetStatus, VisionEvaluatorRequestStatus iqaNetStatus,
                            VisionEvaluatorRequestStatus facesStatus, VisionEvaluatorRequestStatus saliencyStatus)
        : myTesselNetStatus(tesselNetStatus), myIqaNetStatus(iqaNetStatus), myFacesStatus(facesStatus),
          mySaliencyStatus(saliencyStatus)
    {
    }
    VisionEvaluatorRequestStatus tesselNetStatus() const { return myTesselNetStatus; }
    VisionEvaluatorRequestStatus iqaNetStatus() const { return myIqaNetStatus; }
    VisionEvaluatorRequestStatus facesStatus() const { return myFacesStatus; }
    VisionEvaluatorRequestStatus saliencyStatus() const { return mySaliencyStatus; }

    bool operator==(const VisionEvaluatorResponse&) const = default;
    int32_t hashCode() const;
    std::string toString() const;

private:
    VisionEvaluatorRequestStatus myTesselNetStatus;
    VisionEvaluatorRequestStatus myIqaNetStatus;
    VisionEvaluatorRequestStatus myFacesStatus;
    VisionEvaluatorRequestStatus mySaliencyStatus;
};

// FAILED when a requested component is absent, else SUCCESSFUL when any of
// the group was requested, else NOT_REQUESTED.
TESSEL_EXPORT VisionEvaluatorResponse tessel_vision_response(const data::VisionDescriptors& descriptors,
                                                             const VisionEvaluatorRequest& request);

} // namespace tessel::vision::request

namespace tessel::vision {

enum class ComputeUnit { CPU = 0, GPU = 1 };

} // namespace tessel::vision
