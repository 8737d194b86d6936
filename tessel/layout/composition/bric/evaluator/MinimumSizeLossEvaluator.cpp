#include "layout/composition/bric/evaluator/MinimumSizeLossEvaluator.h"

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

MinimumSizeLossEvaluator::MinimumSizeLossEvaluator(const BricConfiguration& configuration,
                                                   std::shared_ptr<const BricTransformation> transformation,
                                                   const geometry::Size& canvasSize, float weight)
    : myVerticalSpacing(configuration.getVerticalSpacing()),
      myHorizontalSpacing(configuration.getHorizontalSpacing()), myTransformation(std::move(transformation)),
      myCanvasSize(canvasSize), myWeight(weight)
{
}

void MinimumSizeLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    assignImageLeaves(myNodesWithImages, leaves);
}

float MinimumSizeLossEvaluator::weight() const
{
    return myWeight;
}

float MinimumSizeLossEvaluator::loss()
{
    const auto& nodes = requireInitialized(myNodesWithImages, "nodesWithImages");
    const float sx = myTransformation->getScaleX(), sy = myTransformation->getScaleY();
    const float w = myCanvasSize.getWidth() / sx, h = myCanvasSize.getHeight() / sy;
    int a = 0, b = 0;
    for (BricNode* n : nodes) {
        if (w * 0.25f > n->width || h * 0.25f > n->height)
            ++a;
        if (myHorizontalSpacing / sx > n->width || myVerticalSpacing / sy > n->height)
            ++b;
    }
    const float count = static_cast<float>(nodes.size());
    return static_cast<float>(a) / count + 2.0f * (static_cast<float>(b) / count);
}

bool MinimumSizeLossEvaluator::complies()
{
    const float sx = myTransformation->getScaleX(), sy = myTransformation->getScaleY();
    const float w = myCanvasSize.getWidth() / sx, h = myCanvasSize.getHeight() / sy;
    for (BricNode* n : requireInitialized(myNodesWithImages, "nodesWithImages"))
        if (w * 0.1f > n->width || h * 0.1f > n->height)
            return false;
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
