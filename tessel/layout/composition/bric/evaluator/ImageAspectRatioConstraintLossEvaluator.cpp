#include "layout/composition/bric/evaluator/ImageAspectRatioConstraintLossEvaluator.h"

#include "layout/composition/bric/evaluator/EvaluatorSupport.h"
#include "layout/composition/bric/evaluator/LossWeights.h"

namespace tessel::layout::composition::bric::evaluator {

ImageAspectRatioConstraintLossEvaluator::ImageAspectRatioConstraintLossEvaluator(
    std::shared_ptr<const BricTransformation> transformation, bool usingSaliency)
    : myTransformation(std::move(transformation)), myUsingSaliency(usingSaliency)
{
}

void ImageAspectRatioConstraintLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    assignImageLeaves(myNodesWithImages, leaves);
}

float ImageAspectRatioConstraintLossEvaluator::weight() const
{
    return LossWeights::IMAGE_ASPECT_RATIO;
}

bool ImageAspectRatioConstraintLossEvaluator::isSaliencyCase(const BricNode& leaf) const
{
    const auto* image = imageOf(leaf);
    return myUsingSaliency && image && image->getSalientRegion();
}

float ImageAspectRatioConstraintLossEvaluator::canvasRatio(const BricNode& leaf) const
{
    return leaf.aspectRatio * myTransformation->getScaleX() / myTransformation->getScaleY();
}

float ImageAspectRatioConstraintLossEvaluator::loss()
{
    std::vector<float> losses;
    for (BricNode* n : requireInitialized(myNodesWithImages, "nodesWithImages")) {
        const BricItem& item = *n->value;
        float v = canvasRatio(*n), r = item.getAspectRatio(), p = item.getImageAspectRatio();
        if (isSaliencyCase(*n)) {
            if (item.acceptsAspectRatio(v) && isAspectRatioAcceptable(*n, v))
                losses.push_back(std::fmin(aspectRatioDeviation(v, p, 0.2f), aspectRatioDeviation(v, r, 0.0f)));
            else
                losses.push_back(aspectRatioDeviation(v, p, 0.2f));
        } else {
            losses.push_back(aspectRatioDeviation(v, r, 0.0f));
        }
    }
    return meanOf(losses);
}

bool ImageAspectRatioConstraintLossEvaluator::complies()
{
    for (BricNode* n : requireInitialized(myNodesWithImages, "nodesWithImages")) {
        const BricItem& item = *n->value;
        float v = canvasRatio(*n);
        if (isSaliencyCase(*n)) {
            if (!(item.acceptsAspectRatio(v) && isAspectRatioAcceptable(*n, v)))
                return false;
        } else {
            double dv = v, dr = item.getAspectRatio();
            if (!(dv > 0.7 * dr && dv < 1.5 * dr))
                return false;
        }
    }
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
