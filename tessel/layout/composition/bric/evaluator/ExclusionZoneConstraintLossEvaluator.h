#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

// Blocks of items with a fixed position against that position; the
// verdict asks photo blocks beside them to keep room of their own.
class TESSEL_EXPORT ExclusionZoneConstraintLossEvaluator : public BricEvaluationUpdate,
                                                           public BricEvaluationLoss,
                                                           public BricEvaluationHardConstraint
{
public:
    ExclusionZoneConstraintLossEvaluator(std::shared_ptr<const BricTransformation> transformation, float weight)
        : myTransformation(std::move(transformation)), myWeight(weight)
    {
    }

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "ExclusionZoneConstraintLossEvaluator"; }
    float weight() const override { return myWeight; }
    float loss() override;
    bool complies() override;

private:
    std::shared_ptr<const BricTransformation> myTransformation;
    float myWeight;
    std::optional<std::vector<BricNode*>> myExclusionNodes;
    std::optional<std::vector<BricNode*>> myNodesWithImages;
    BricNode* myRoot = nullptr;
};

} // namespace tessel::layout::composition::bric::evaluator
