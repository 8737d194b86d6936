#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

// Judges the gaps of a salon page: small gaps at the page border are good,
// gaps across the page or between photos are not; the verdict wants gaps at
// the edge, smaller than their neighbour and unlike the gaps beside them.
class TESSEL_EXPORT SalonLayoutConstraintLossEvaluator : public BricEvaluationUpdate,
                                                         public BricEvaluationLoss,
                                                         public BricEvaluationHardConstraint
{
public:
    explicit SalonLayoutConstraintLossEvaluator(float weight) : myWeight(weight) {}

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    void update() override;
    std::string toString() const override { return "SalonLayoutConstraintLossEvaluator"; }
    float weight() const override { return myWeight; }
    float loss() override;
    bool complies() override;

    // Within one unit of an outer edge of the root.
    bool touchesAnyEdge(const BricNode& node) const;

private:
    const BricNode& root() const;

    float myWeight;
    BricNode* myRoot = nullptr;
    std::optional<std::vector<std::pair<BricNode*, BricNode*>>> myPairs;
    std::optional<std::vector<BricNode*>> myLeafsWithValues;
    float mySizeTolerance = 0.0f;
};

} // namespace tessel::layout::composition::bric::evaluator
