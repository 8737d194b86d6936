#pragma once

#include <optional>
#include <vector>

#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"
#include "layout/composition/data/BricConfiguration.h"

namespace tessel::layout::composition::bric::evaluator {

// The share of blocks with faces or text that reach outside the safe area.
class TESSEL_EXPORT SafetyPaddingLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    SafetyPaddingLossEvaluator(const BricConfiguration& configuration, float weight)
        : myConfiguration(configuration), myWeight(weight)
    {
    }

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "SafetyPaddingLossEvaluator"; }
    float weight() const override { return myWeight; }
    float loss() override;

private:
    const BricConfiguration& myConfiguration;
    float myWeight;
    std::optional<std::vector<BricNode*>> myNodesWithContent;
    std::optional<std::vector<BricNode*>> myNodesWithSensitiveContent;
};

// A text, or a photo with at least one face.
TESSEL_EXPORT bool hasSensitiveContent(const BricNode& leaf);

} // namespace tessel::layout::composition::bric::evaluator
