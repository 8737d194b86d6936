#pragma once

#include "TesselExport.h"

namespace tessel::layout::composition::bric::evaluator {

// A weighted loss of the current tree; 0 is best.
class TESSEL_EXPORT BricEvaluationLoss
{
public:
    virtual ~BricEvaluationLoss() = default;
    virtual float weight() const = 0;
    virtual float loss() = 0;
};

} // namespace tessel::layout::composition::bric::evaluator
