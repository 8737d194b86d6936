#pragma once

#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

// How far the tree's shape is from the canvas's.
class TESSEL_EXPORT CanvasAspectRatioLossEvaluator : public BricEvaluationUpdate,
                                                     public BricEvaluationLoss,
                                                     public BricEvaluationHardConstraint
{
public:
    explicit CanvasAspectRatioLossEvaluator(float canvasAspectRatio) : myCanvasAspectRatio(canvasAspectRatio) {}

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "CanvasAspectRatioLossEvaluator"; }
    float weight() const override;
    // 0 above a match of 0.98, else 1 - match.
    float loss() override;
    // The match is above 0.4.
    bool complies() override;

private:
    float match() const;

    std::optional<BricNode*> myRoot;
    std::vector<BricNode*> myLeaves;
    float myCanvasAspectRatio;
};

} // namespace tessel::layout::composition::bric::evaluator
