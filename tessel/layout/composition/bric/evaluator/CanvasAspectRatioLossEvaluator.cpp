#include "layout/composition/bric/evaluator/CanvasAspectRatioLossEvaluator.h"

#include <cmath>

#include "layout/composition/bric/evaluator/LossWeights.h"

namespace tessel::layout::composition::bric::evaluator {

void CanvasAspectRatioLossEvaluator::initialize(BricNode& root, const std::vector<BricNode*>& leaves)
{
    myRoot = &root;
    myLeaves = leaves;
}

float CanvasAspectRatioLossEvaluator::weight() const
{
    return LossWeights::CANVAS_ASPECT_RATIO;
}

float CanvasAspectRatioLossEvaluator::match() const
{
    float r = requireInitialized(myRoot, "root")->aspectRatio, c = myCanvasAspectRatio;
    if (std::isnan(r) || std::isnan(c))
        return NAN;
    return std::fmin(r, c) / std::fmax(r, c);
}

float CanvasAspectRatioLossEvaluator::loss()
{
    float m = match();
    return static_cast<double>(m) > 0.98 ? 0.0f : 1.0f - m;
}

bool CanvasAspectRatioLossEvaluator::complies()
{
    return static_cast<double>(match()) > 0.4;
}

} // namespace tessel::layout::composition::bric::evaluator
