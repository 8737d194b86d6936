#include "layout/composition/bric/refinement/RuleOfThirdsStrategy.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "base/MissingField.h"
#include "layout/composition/bric/generator/TreeGeneratorUtil.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "layout/composition/bric/util/FixAspectRatio.h"

namespace tessel::layout::composition::bric::refinement {

using data::Axis;

std::optional<BricResult> RuleOfThirdsStrategy::refine(const BricResult& result, evaluator::BricEvaluator& evaluator,
                                                       const BricConfiguration& configuration)
{
    const bool horizontalFirst = configuration.random().nextBoolean();
    const Axis first = horizontalFirst ? Axis::HORIZONTAL : Axis::VERTICAL;
    const Axis second = horizontalFirst ? Axis::VERTICAL : Axis::HORIZONTAL;
    std::optional<BricResult> a = refineAxis(result, evaluator, first);
    std::optional<BricResult> b = refineAxis(a ? *a : result, evaluator, second);
    return b ? b : a;
}

std::optional<BricResult> RuleOfThirdsStrategy::refineAxis(const BricResult& result,
                                                           evaluator::BricEvaluator& evaluator, Axis axis)
{
    BricNodePtr t = result.getRoot()->copy();
    std::vector<float> positions;
    for (float f : myLines)
        positions.push_back(f * (axis == Axis::VERTICAL ? t->width : t->height));
    const float threshold = (std::isnan(t->width) || std::isnan(t->height)) ? NAN : 0.2f * std::min(t->width, t->height);
    moveCutsToLines(*t, axis, positions, threshold);
    util::BricLayoutUtils::calculateSizeAndOffset(*t);
    evaluator.initialize(*t);
    evaluator.update();
    const auto& transformation = evaluator.getTransformation();
    for (BricNode* leaf : evaluator.getLeaves())
        if (!isAspectRatioAcceptable(*leaf, transformation.getScaleX() / transformation.getScaleY() * leaf->aspectRatio))
            return std::nullopt;
    const bool complies = evaluator.compliesHardConstraints();
    if (complies || !result.compliesHardContraints())
        return BricResult(evaluator.loss(), t, complies, 0);
    return std::nullopt;
}

namespace {
void rescaleSubtree(BricNode& node)
{
    forEachPreOrder(node, [](BricNode& n) {
        if (n.hasChildren() && (n.children.size() < 2))
            throw tessel::internal::MissingField(std::string("Required value was null."));
        util::FixAspectRatio::rescaleChildren(n);
    });
}
} // namespace

void RuleOfThirdsStrategy::moveCutsToLines(BricNode& node, Axis axis, const std::vector<float>& positions,
                                           float threshold)
{
    if (node.hasChildren()) {
        const bool horizontal = node.split == BricSplit::H && axis == Axis::HORIZONTAL;
        const bool vertical = !horizontal && node.split == BricSplit::V && axis == Axis::VERTICAL;
        if ((horizontal || vertical) && node.children.size() >= 2) {
            BricNode& f = *node.children[0];
            BricNode& s = *node.children[1];
            const float start = horizontal ? node.y : node.x;
            const float extent = horizontal ? node.height : node.width;
            const float cut = horizontal ? s.y : s.x;
            std::optional<float> nearest;
            float nearestDistance = 0.0f;
            for (float p : positions)
                if (start < p && p < start + extent) {
                    float d = std::fabs(p - cut);
                    if (!nearest || generator::TreeGeneratorUtil::compareTotal(d, nearestDistance) < 0) {
                        nearest = p;
                        nearestDistance = d;
                    }
                }
            if (nearest && threshold >= std::fabs(*nearest - cut)) {
                if (!node.split)
                    throw tessel::internal::InvalidArgument(
                        std::string("Node contains no split, probably this is a leaf node."));
                const float v = *nearest;
                if (horizontal) {
                    f.height = v - f.y;
                    s.height = s.y - v + s.height;
                    s.y = v;
                } else {
                    f.width = v - f.x;
                    s.width = s.x - v + s.width;
                    s.x = v;
                }
                f.aspectRatio = f.width / f.height;
                rescaleSubtree(f);
                util::BricLayoutUtils::calculateSizeAndOffset(f);
                s.aspectRatio = s.width / s.height;
                rescaleSubtree(s);
                util::BricLayoutUtils::calculateSizeAndOffset(s);
            }
        }
    }
    for (const auto& child : node.children)
        moveCutsToLines(*child, axis, positions, threshold);
}

} // namespace tessel::layout::composition::bric::refinement
