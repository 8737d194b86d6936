#pragma once

#include <map>
#include <optional>
#include <vector>

#include "geometry/Rect.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"
#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/data/LayoutItemId.h"

namespace tessel::layout::composition::bric::evaluator {

// Faces, salient regions and texts that meet a restricted area of the page.
class TESSEL_EXPORT SensitiveContentLossEvaluator : public BricEvaluationUpdate, public BricEvaluationLoss
{
public:
    SensitiveContentLossEvaluator(const BricConfiguration& configuration, float weight)
        : myConfiguration(configuration), myWeight(weight)
    {
    }

    void initialize(BricNode& root, const std::vector<BricNode*>& leaves) override;
    std::string toString() const override { return "SensitiveContentLossEvaluator"; }
    float weight() const override { return myWeight; }
    float loss() override;

private:
    const BricConfiguration& myConfiguration;
    float myWeight;
    std::optional<std::vector<BricNode*>> myNodesWithContent;
    std::optional<std::vector<BricNode*>> myNodesWithSensitiveContent;
    std::optional<std::map<std::string, geometry::Rect>> myMapWithMBR;
};

} // namespace tessel::layout::composition::bric::evaluator
