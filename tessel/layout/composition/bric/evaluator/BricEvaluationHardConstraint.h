#pragma once

#include "TesselExport.h"

namespace tessel::layout::composition::bric::evaluator {

// A pass-or-fail verdict on the current tree.
class TESSEL_EXPORT BricEvaluationHardConstraint
{
public:
    virtual ~BricEvaluationHardConstraint() = default;
    virtual bool complies() = 0;
};

} // namespace tessel::layout::composition::bric::evaluator
