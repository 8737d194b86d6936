#include "layout/composition/bric/evaluator/ImageCoverageLossEvaluator.h"

#include <cmath>

#include "base/InvalidState.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

void ImageCoverageLossEvaluator::initialize(BricNode& root, const std::vector<BricNode*>& leaves)
{
    myRoot = &root;
    myExclusionNodes.emplace();
    for (BricNode* leaf : leaves)
        if (leaf->value && leaf->value->getConstraints().getFixedPosition())
            myExclusionNodes->push_back(leaf);
    assignImageLeaves(myNodesWithImages, leaves);
}

float ImageCoverageLossEvaluator::loss()
{
    const auto& fixed = requireInitialized(myExclusionNodes, "exclusionNodes");
    const auto& images = requireInitialized(myNodesWithImages, "nodesWithImages");
    if (!myRoot)
        throw tessel::internal::InvalidState(std::string("Property root has not been initialized."));
    float covered = 0.0f;
    for (BricNode* n : images)
        covered += n->width * n->height;
    const float w = myTransformation->getTargetSize().getWidth(), h = myTransformation->getTargetSize().getHeight();
    for (BricNode* n : fixed) {
        const auto& f = *n->value->getConstraints().getFixedPosition();
        covered += std::fmin(f.getWidth() * myTransformation->getScaleX(), w) *
                   std::fmin(f.getHeight() * myTransformation->getScaleY(), h);
    }
    const float share = covered / (myRoot->width * myRoot->height);
    if (std::isnan(share))
        return NAN;
    return 1.0f - (share < 1.0f ? share : 1.0f);
}

} // namespace tessel::layout::composition::bric::evaluator
