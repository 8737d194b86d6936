#pragma once

#include "TesselExport.h"
#include "data/quality/ImageQualityAssessment.h"
#include "vision/matrix/OpenCVMat.h"
#include "vision/quality/ImageOperations.h"

namespace tessel::vision::quality::ai::internal {

// Runs the analysis on a copy of a grey photo reduced to 1000 pixels (2000
// from 2000 on) at its shorter edge.
class TESSEL_EXPORT ImageQualityAiEvaluator
{
public:
    // The matrix passed in stays the caller's; the size recorded is its size.
    data::ImageQualityAssessment evaluate(const opencv::OpenCVMat& gray) const;

private:
    ImageOperations myOperations;
};

} // namespace tessel::vision::quality::ai::internal
