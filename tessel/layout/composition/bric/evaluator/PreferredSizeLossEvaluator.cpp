#include "layout/composition/bric/evaluator/PreferredSizeLossEvaluator.h"

#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

PreferredSizeLossEvaluator::PreferredSizeLossEvaluator(
    std::shared_ptr<const BricTransformation> transformation,
    std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> constraintsById, float weight)
    : myTransformation(std::move(transformation)), myConstraintsById(std::move(constraintsById)), myWeight(weight)
{
}

void PreferredSizeLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    std::vector<BricNode*> nodes;
    for (BricNode* leaf : leaves)
        if (data::hasPreferredSize(leaf->value->getConstraints()))
            nodes.push_back(leaf);
    myNodesWithContent = std::move(nodes);
}

float PreferredSizeLossEvaluator::weight() const
{
    return myWeight;
}

float PreferredSizeLossEvaluator::loss()
{
    std::vector<float> losses;
    for (BricNode* n : requireInitialized(myNodesWithContent, "nodesWithContent")) {
        auto it = myConstraintsById.find(n->value->getId());
        const data::LayoutItemConstraints* c = it == myConstraintsById.end() ? nullptr : it->second.get();
        float ch = n->height * myTransformation->getScaleY();
        float eh = c && c->getPreferredHeight() ? std::fabs(ch - *c->getPreferredHeight()) / ch : 0.0f;
        float cw = n->width * myTransformation->getScaleX();
        float ew = c && c->getPreferredWidth() ? std::fabs(cw - *c->getPreferredWidth()) / cw : 0.0f;
        losses.push_back(std::sqrt(ew * ew + eh * eh));
    }
    return meanOf(losses);
}

} // namespace tessel::layout::composition::bric::evaluator
