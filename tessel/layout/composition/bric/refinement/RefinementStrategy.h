#pragma once

#include <optional>

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricResult.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"

namespace tessel::layout::composition::bric::refinement {

// A small correction of an accepted result; nothing when it has none to offer.
class TESSEL_EXPORT RefinementStrategy
{
public:
    virtual ~RefinementStrategy();
    virtual std::optional<BricResult> refine(const BricResult& result, evaluator::BricEvaluator& evaluator,
                                             const BricConfiguration& configuration) = 0;
};

} // namespace tessel::layout::composition::bric::refinement
