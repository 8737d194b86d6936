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

// How far each photo block's shape departs from its photo's aspect ratio.
class TESSEL_EXPORT ImageAspectRatioConstraintLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss, public BricEvaluationHardConstraint
{
public:
    ImageAspectRatioConstraintLossEvaluator(std::shared_ptr<const BricTransformation> transformation, bool usingSaliency);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "ImageAspectRatioConstraintLossEvaluator"; }
    float weight() const override;
    float loss() override;
    bool complies() override;

private:
    bool isSaliencyCase(const BricNode& leaf) const;
    float canvasRatio(const BricNode& leaf) const;

    std::shared_ptr<const BricTransformation> myTransformation;
    bool myUsingSaliency;
    std::optional<std::vector<BricNode*>> myNodesWithImages;
};

} // namespace tessel::layout::composition::bric::evaluator
