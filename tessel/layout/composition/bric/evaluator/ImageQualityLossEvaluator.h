#pragma once

#include <map>

#include "geometry/Measurement.h"

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric {
class BricConfiguration;
}

namespace tessel::layout::composition::bric::evaluator {

// Whether each photo's pixels suffice for its printed block.
class TESSEL_EXPORT ImageQualityLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss, public BricEvaluationHardConstraint
{
public:
    ImageQualityLossEvaluator(std::shared_ptr<const BricTransformation> transformation, std::shared_ptr<const geometry::Measurement> measurement);

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "ImageQualityLossEvaluator"; }
    float weight() const override;
    float loss() override;
    bool complies() override;
    void update() override;

private:
    std::shared_ptr<const BricTransformation> myTransformation;
    std::shared_ptr<const geometry::Measurement> myMeasurement;
    std::optional<std::vector<BricNode*>> myNodesWithImages;
    std::optional<std::vector<float>> myQualityScores;
};

} // namespace tessel::layout::composition::bric::evaluator
