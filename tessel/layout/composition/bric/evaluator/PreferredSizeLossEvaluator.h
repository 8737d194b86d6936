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

// The relative distance of items from their preferred size.
class TESSEL_EXPORT PreferredSizeLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    PreferredSizeLossEvaluator(std::shared_ptr<const BricTransformation> transformation, std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> constraintsById, float weight);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "PreferredSizeLossEvaluator"; }
    float weight() const override;
    float loss() override;


private:
    std::shared_ptr<const BricTransformation> myTransformation;
    std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> myConstraintsById;
    float myWeight;
    std::optional<std::vector<BricNode*>> myNodesWithContent;
};

} // namespace tessel::layout::composition::bric::evaluator
