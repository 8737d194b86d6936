#include "layout/composition/bric/evaluator/ExclusionZoneConstraintLossEvaluator.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

using geometry::Rect;

namespace {

const Rect& fixedPositionOf(const BricNode& leaf)
{
    if (!leaf.value || !leaf.value->getConstraints().getFixedPosition())
        throw tessel::internal::InvalidArgument(std::string("Required value was null."));
    return *leaf.value->getConstraints().getFixedPosition();
}

// NaN wins, as the engine's float minimum and maximum do.
float nanMax(float a, float b)
{
    return std::isnan(a) || std::isnan(b) ? NAN : (a > b ? a : b);
}
float nanMin(float a, float b)
{
    return std::isnan(a) || std::isnan(b) ? NAN : (a < b ? a : b);
}

} // namespace

void ExclusionZoneConstraintLossEvaluator::initialize(BricNode& root, const std::vector<BricNode*>& leaves)
{
    myRoot = &root;
    myExclusionNodes.emplace();
    for (BricNode* leaf : filterValidLeafs(root))
        if (leaf->value->getConstraints().getFixedPosition())
            myExclusionNodes->push_back(leaf);
    assignImageLeaves(myNodesWithImages, leaves);
}

float ExclusionZoneConstraintLossEvaluator::loss()
{
    const auto& fixed = requireInitialized(myExclusionNodes, "exclusionNodes");
    const float sx = myTransformation->getScaleX(), sy = myTransformation->getScaleY();
    const float tx = myTransformation->getTranslateFromTargetX(), ty = myTransformation->getTranslateFromTargetY();
    float sum = 0.0f;
    for (BricNode* n : fixed) {
        const Rect& f = fixedPositionOf(*n);
        const Rect m((n->x + tx) * sx, (n->y + ty) * sy, n->width * sx, n->height * sy);
        float s;
        if (!geometry::intersects(m, f)) {
            s = 20.0f;
        } else {
            s = 1.0f - geometry::intersectionOverUnion(m, f);
            if (!geometry::contains(m, f))
                s *= 20.0f;
        }
        sum += s;
    }
    return sum / (20.0f * static_cast<float>(fixed.size()));
}

bool ExclusionZoneConstraintLossEvaluator::complies()
{
    const auto& fixed = requireInitialized(myExclusionNodes, "exclusionNodes");
    const auto& images = requireInitialized(myNodesWithImages, "nodesWithImages");
    if (!myRoot)
        throw tessel::internal::InvalidState(std::string("Property root has not been initialized."));
    const BricNode& root = *myRoot;
    const float tw = 0.1f * root.width, th = 0.1f * root.height;
    const float sx = myTransformation->getScaleX(), sy = myTransformation->getScaleY();
    const float tx = myTransformation->getTranslateFromTargetX(), ty = myTransformation->getTranslateFromTargetY();
    for (BricNode* e : fixed) {
        const Rect& f = fixedPositionOf(*e);
        const float left = nanMax(f.getLeft() / sx - tx, root.x);
        const float right = nanMin((f.getLeft() + f.getWidth()) / sx - tx, root.x + root.width);
        const float top = nanMax(f.getTop() / sy - ty, root.y);
        const float bottom = nanMin((f.getTop() + f.getHeight()) / sy - ty, root.y + root.height);
        const float zl = left, zw = right - left, zt = top, zh = bottom - top;
        for (BricNode* q : images) {
            if (std::fabs(e->x - (q->x + q->width)) < 0.5f && tw > zl - q->x)
                return false;
            if (std::fabs(e->x + e->width - q->x) < 0.5f && tw > (q->x + q->width) - (zl + zw))
                return false;
            if (std::fabs(e->y - (q->y + q->height)) < 0.5f && th > zt - q->y)
                return false;
            if (std::fabs(e->y + e->height - q->y) < 0.5f && th > (q->y + q->height) - (zt + zh))
                return false;
        }
    }
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
