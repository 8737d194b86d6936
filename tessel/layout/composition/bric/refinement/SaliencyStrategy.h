#pragma once

#include "layout/composition/bric/refinement/RefinementStrategy.h"

namespace tessel::layout::composition::bric::refinement {

// Offers no correction; saliency works through the items' aspect ratios instead.
class TESSEL_EXPORT SaliencyStrategy : public RefinementStrategy
{
public:
    std::optional<BricResult> refine(const BricResult&, evaluator::BricEvaluator&, const BricConfiguration&) override
    {
        return std::nullopt;
    }
};

} // namespace tessel::layout::composition::bric::refinement
