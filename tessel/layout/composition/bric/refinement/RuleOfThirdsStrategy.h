#pragma once

#include <vector>

#include "layout/composition/data/LayoutEnums.h"
#include "layout/composition/bric/refinement/RefinementStrategy.h"

namespace tessel::layout::composition::bric::refinement {

// Moves cuts onto the lines that divide the page into thirds when they lie close.
class TESSEL_EXPORT RuleOfThirdsStrategy : public RefinementStrategy
{
public:
    explicit RuleOfThirdsStrategy(std::vector<float> lines) : myLines(std::move(lines)) {}

    std::optional<BricResult> refine(const BricResult& result, evaluator::BricEvaluator& evaluator,
                                     const BricConfiguration& configuration) override;
    std::optional<BricResult> refineAxis(const BricResult& result, evaluator::BricEvaluator& evaluator,
                                         data::Axis axis);
    static void moveCutsToLines(BricNode& node, data::Axis axis, const std::vector<float>& positions,
                                float threshold);

private:
    std::vector<float> myLines;
};

} // namespace tessel::layout::composition::bric::refinement
