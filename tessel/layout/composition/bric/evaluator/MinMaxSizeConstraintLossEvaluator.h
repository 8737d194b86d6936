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

// The minimum and maximum sizes items' constraints demand.
class TESSEL_EXPORT MinMaxSizeConstraintLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss, public BricEvaluationHardConstraint
{
public:
    MinMaxSizeConstraintLossEvaluator(std::shared_ptr<const BricTransformation> transformation, std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> constraintsById, float weight);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "MinMaxSizeConstraintLossEvaluator"; }
    float weight() const override;
    float loss() override;
    bool complies() override;

private:
    const data::LayoutItemConstraints* constraintsOf(const BricNode& leaf) const;

    std::shared_ptr<const BricTransformation> myTransformation;
    std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> myConstraintsById;
    float myWeight;
    std::optional<std::vector<BricNode*>> myNodesWithMinMaxConstraints;
};

} // namespace tessel::layout::composition::bric::evaluator
