#pragma once

#include <map>

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric {
class BricConfiguration;
}

namespace tessel::layout::composition::bric::evaluator {

// Items of higher priority should get the larger blocks.
class TESSEL_EXPORT PriorityLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    PriorityLossEvaluator(std::map<data::LayoutItemId, int32_t> adjustedPriorities);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "PriorityLossEvaluator"; }
    float weight() const override;
    float loss() override;


private:
    std::map<data::LayoutItemId, int32_t> myAdjustedPriorities;
    std::optional<std::vector<BricNode*>> myNodesWithPriority;
};

} // namespace tessel::layout::composition::bric::evaluator
