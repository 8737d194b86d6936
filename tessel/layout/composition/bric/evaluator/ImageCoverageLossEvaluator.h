#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

// The share of the composition that photos and fixed zones leave uncovered.
class TESSEL_EXPORT ImageCoverageLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    ImageCoverageLossEvaluator(std::shared_ptr<const BricTransformation> transformation, float weight)
        : myTransformation(std::move(transformation)), myWeight(weight)
    {
    }

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "ImageCoverageLossEvaluator"; }
    float weight() const override { return myWeight; }
    float loss() override;

private:
    std::shared_ptr<const BricTransformation> myTransformation;
    float myWeight;
    std::optional<std::vector<BricNode*>> myExclusionNodes;
    std::optional<std::vector<BricNode*>> myNodesWithImages;
    BricNode* myRoot = nullptr;
};

} // namespace tessel::layout::composition::bric::evaluator
