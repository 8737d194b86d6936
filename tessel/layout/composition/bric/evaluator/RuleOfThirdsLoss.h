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

// Block edges should lie on the lines that divide the canvas into thirds.
class TESSEL_EXPORT RuleOfThirdsLoss : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    RuleOfThirdsLoss(std::shared_ptr<const BricTransformation> transformation, float canvasWidth, float canvasHeight);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "RuleOfThirdsLoss"; }
    float weight() const override;
    float loss() override;

    // The smallest distance of v to a line; fails on no lines.
    static float distanceToNearestLine(const std::vector<float>& lines, float v);

private:
    std::shared_ptr<const BricTransformation> myTransformation;
    std::vector<float> myVerticalThirds;
    std::vector<float> myHorizontalThirds;
    float myCanvasWidth;
    float myCanvasHeight;
    float myThirdWidth;
    float myThirdHeight;
    float myBorderMarginX;
    float myBorderMarginY;
    std::optional<std::vector<BricNode*>> myNodesWithContent;
};

} // namespace tessel::layout::composition::bric::evaluator
