#include "layout/composition/bric/evaluator/MinMaxSizeConstraintLossEvaluator.h"

#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

MinMaxSizeConstraintLossEvaluator::MinMaxSizeConstraintLossEvaluator(
    std::shared_ptr<const BricTransformation> transformation,
    std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> constraintsById, float weight)
    : myTransformation(std::move(transformation)), myConstraintsById(std::move(constraintsById)), myWeight(weight)
{
}

void MinMaxSizeConstraintLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    std::vector<BricNode*> nodes;
    for (BricNode* leaf : leaves)
        if (data::hasMinMaxConstraints(leaf->value->getConstraints()))
            nodes.push_back(leaf);
    myNodesWithMinMaxConstraints = std::move(nodes);
}

float MinMaxSizeConstraintLossEvaluator::weight() const
{
    return myWeight;
}

const data::LayoutItemConstraints* MinMaxSizeConstraintLossEvaluator::constraintsOf(const BricNode& leaf) const
{
    auto it = myConstraintsById.find(leaf.value->getId());
    return it == myConstraintsById.end() ? nullptr : it->second.get();
}

namespace {
float factor(float size, const std::optional<float>& minimum, const std::optional<float>& maximum)
{
    if (minimum && size < *minimum)
        return 0.5f + 0.5f * size / *minimum;
    if (maximum && size > *maximum)
        return 0.5f + 0.5f * *maximum / size;
    return 1.0f;
}
} // namespace

float MinMaxSizeConstraintLossEvaluator::loss()
{
    std::vector<float> losses;
    for (BricNode* n : requireInitialized(myNodesWithMinMaxConstraints, "nodesWithMinMaxConstraints")) {
        const auto* c = constraintsOf(*n);
        if (!c) {
            losses.push_back(0.0f);
            continue;
        }
        float cw = n->width * myTransformation->getScaleX(), ch = n->height * myTransformation->getScaleY();
        float fw = factor(cw, c->getMinimumWidth(), c->getMaximumWidth());
        float fh = factor(ch, c->getMinimumHeight(), c->getMaximumHeight());
        losses.push_back((1.0f - fw) + (1.0f - fh));
    }
    return meanOf(losses);
}

bool MinMaxSizeConstraintLossEvaluator::complies()
{
    for (BricNode* n : requireInitialized(myNodesWithMinMaxConstraints, "nodesWithMinMaxConstraints")) {
        const auto* c = constraintsOf(*n);
        if (!c)
            continue;
        float cw = n->width * myTransformation->getScaleX(), ch = n->height * myTransformation->getScaleY();
        if (c->getMinimumWidth() && !(cw >= *c->getMinimumWidth()))
            return false;
        if (c->getMinimumHeight() && !(ch >= *c->getMinimumHeight()))
            return false;
        if (c->getMaximumWidth() && !(*c->getMaximumWidth() >= cw))
            return false;
        if (c->getMaximumHeight() && !(*c->getMaximumHeight() >= ch))
            return false;
    }
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
