#include "layout/composition/bric/evaluator/RuleOfThirdsLoss.h"

#include <algorithm>
#include <cmath>

#include "base/NoSuchElement.h"
#include "layout/composition/bric/evaluator/LossWeights.h"

namespace tessel::layout::composition::bric::evaluator {

RuleOfThirdsLoss::RuleOfThirdsLoss(std::shared_ptr<const BricTransformation> transformation, float w, float h)
    : myTransformation(std::move(transformation)), myVerticalThirds{w * 0.33333334f, w * 0.6666667f},
      myHorizontalThirds{h * 0.33333334f, h * 0.6666667f}, myCanvasWidth(w), myCanvasHeight(h),
      myThirdWidth(w * 0.33333334f), myThirdHeight(h * 0.33333334f), myBorderMarginX(0.05f * w),
      myBorderMarginY(0.05f * h)
{
}

void RuleOfThirdsLoss::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    myNodesWithContent = leaves;
}

float RuleOfThirdsLoss::weight() const
{
    return LossWeights::RULE_OF_THIRDS;
}

float RuleOfThirdsLoss::distanceToNearestLine(const std::vector<float>& lines, float v)
{
    if (lines.empty())
        throw tessel::internal::NoSuchElement();
    float best = std::fabs(v - lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        float d = std::fabs(v - lines[i]);
        best = (std::isnan(best) || std::isnan(d)) ? NAN : std::min(best, d);
    }
    return best;
}

float RuleOfThirdsLoss::loss()
{
    const auto& nodes = requireInitialized(myNodesWithContent, "nodesWithContent");
    const float sx = myTransformation->getScaleX(), sy = myTransformation->getScaleY();
    float sum = 0.0f;
    for (BricNode* n : nodes) {
        float left = n->x * sx, right = left + n->width * sx, top = n->y * sy, bottom = top + n->height * sy;
        // Only the edge nearest a third line counts in each direction.
        float xs = NAN, ys = NAN;
        bool anyX = false, anyY = false;
        auto keep = [](float& best, bool& any, float d) {
            best = !any ? d : ((std::isnan(best) || std::isnan(d)) ? NAN : std::min(best, d));
            any = true;
        };
        if (left > myBorderMarginX)
            keep(xs, anyX, distanceToNearestLine(myVerticalThirds, left));
        if (myCanvasWidth - right > myBorderMarginX)
            keep(xs, anyX, distanceToNearestLine(myVerticalThirds, right));
        if (top > myBorderMarginY)
            keep(ys, anyY, distanceToNearestLine(myHorizontalThirds, top));
        if (myCanvasHeight - bottom > myBorderMarginY)
            keep(ys, anyY, distanceToNearestLine(myHorizontalThirds, bottom));
        float hs = anyX ? xs / myThirdWidth : 0.0f;
        float vs = anyY ? ys / myThirdHeight : 0.0f;
        sum += (hs + vs) * 0.5f;
    }
    return sum / static_cast<float>(nodes.size());
}

} // namespace tessel::layout::composition::bric::evaluator
