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

// Photo blocks small against the canvas or the spacing.
class TESSEL_EXPORT MinimumSizeLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss, public BricEvaluationHardConstraint
{
public:
    MinimumSizeLossEvaluator(const BricConfiguration& configuration, std::shared_ptr<const BricTransformation> transformation, const geometry::Size& canvasSize, float weight);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "MinimumSizeLossEvaluator"; }
    float weight() const override;
    float loss() override;
    bool complies() override;

private:
    float myVerticalSpacing;
    float myHorizontalSpacing;
    std::shared_ptr<const BricTransformation> myTransformation;
    geometry::Size myCanvasSize;
    float myWeight;
    std::optional<std::vector<BricNode*>> myNodesWithImages;
};

} // namespace tessel::layout::composition::bric::evaluator
