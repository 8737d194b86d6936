#include "layout/composition/bric/evaluator/SafetyPaddingLossEvaluator.h"

#include "layout/composition/bric/evaluator/EvaluatorSupport.h"
#include "layout/composition/data/TextItem.h"

namespace tessel::layout::composition::bric::evaluator {

bool hasSensitiveContent(const BricNode& leaf)
{
    if (!leaf.value)
        return false;
    if (dynamic_cast<const item::TextItem*>(leaf.value->getItem().get()))
        return true;
    const item::ImageItem* image = leaf.value->getImageItem();
    return image && image->getVisionDescriptors() && image->getVisionDescriptors()->faces() &&
           !image->getVisionDescriptors()->faces()->empty();
}

void SafetyPaddingLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    myNodesWithContent = leaves;
    myNodesWithSensitiveContent.emplace();
    for (BricNode* leaf : leaves)
        if (hasSensitiveContent(*leaf))
            myNodesWithSensitiveContent->push_back(leaf);
}

float SafetyPaddingLossEvaluator::loss()
{
    const auto& content = requireInitialized(myNodesWithContent, "nodesWithContent");
    const auto& sensitive = requireInitialized(myNodesWithSensitiveContent, "nodesWithSensitiveContent");
    const auto& s = myConfiguration.getSafeArea();
    int32_t outside = 0;
    for (BricNode* n : sensitive)
        if (n->x < s.getLeft() || n->x + n->width > s.getLeft() + s.getWidth() || n->y < s.getTop() ||
            n->y + n->height > s.getTop() + s.getHeight())
            ++outside;
    return static_cast<float>(outside) / static_cast<float>(content.size());
}

} // namespace tessel::layout::composition::bric::evaluator
