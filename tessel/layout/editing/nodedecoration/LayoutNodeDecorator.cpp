#include "layout/editing/nodedecoration/LayoutNodeDecorator.h"

#include <algorithm>
#include <cmath>

#include "layout/editing/svg/SVGMaskEngine.h"

namespace tessel::layout::composition::internal {

using data::Axis;
using data::EdgePosition;

namespace {

LayoutNodeDecorator::Skewness& entry(LayoutNodeDecorator::SkewMap& skews, const std::string& id)
{
    auto it = std::find_if(skews.begin(), skews.end(), [&](const auto& e) { return e.first == id; });
    if (it != skews.end())
        return it->second;
    skews.emplace_back(id, LayoutNodeDecorator::Skewness{});
    return skews.back().second;
}

} // namespace

void LayoutNodeDecorator::assignSkewness(const std::vector<node::spacer::SpacerPtr>& spacers, SkewMap& skews,
                                         bric::XorWowRandom& random, float angle) const
{
    for (const auto& s : spacers) {
        const float v = random.nextBoolean() ? angle : -angle;
        const bool vertical = s->getAxis() == Axis::VERTICAL;
        const EdgePosition before = vertical ? EdgePosition::RIGHT : EdgePosition::BOTTOM;
        const EdgePosition after = vertical ? EdgePosition::LEFT : EdgePosition::TOP;
        for (const auto& side : s->getEdges())
            if (side.edge().getPosition() == before) {
                Skewness& k = entry(skews, side.getAreaId());
                (vertical ? k.right : k.bottom) = v;
            }
        for (const auto& side : s->getEdges())
            if (side.edge().getPosition() == after) {
                Skewness& k = entry(skews, side.getAreaId());
                (vertical ? k.left : k.top) = -v;
            }
    }
}

void LayoutNodeDecorator::skew(composition::node::LayoutNode& node, float top, float right, float bottom,
                               float left) const
{
    const float w = node.getWidth();
    const float h = node.getHeight();
    const float k = 0.017453292f;
    const float leftRoom = left > 0 ? std::tan(left * k) * h : 0.0f;
    const float rightRoom = right > 0 ? std::tan(right * k) * h : 0.0f;
    const float topRoom = top > 0 ? std::tan(top * k) * w : 0.0f;
    const float bottomRoom = bottom > 0 ? std::tan(bottom * k) * w : 0.0f;
    svg::AreaTransformation t({std::make_shared<svg::AreaTranslate>(-leftRoom, -topRoom),
                               std::make_shared<svg::AreaAdjustSize>(leftRoom + rightRoom, topRoom + bottomRoom)});
    t.apply(node);
    node.setMask(std::make_shared<svg::SVGMask>(
        svg::SVGMaskEngine().createSkewedEdgesMask(t, node.getWidth(), node.getHeight(), top, right, bottom, left)));
}

void LayoutNodeDecorator::roundCorners(composition::node::LayoutNode& root, float radiusTopLeft,
                                       float radiusTopRight, float radiusBottomRight, float radiusBottomLeft) const
{
    const svg::SVGMaskEngine masks;
    for (composition::node::LayoutNode* n : root.collect(true, true))
        if (n->getType() == composition::node::NodeType::IMAGE)
            n->setMask(std::make_shared<svg::SVGMask>(masks.createRoundedCornersMask(
                geometry::Rect(0, 0, n->getWidth(), n->getHeight()), radiusTopLeft, radiusTopRight, radiusBottomRight,
                radiusBottomLeft)));
}

} // namespace tessel::layout::composition::internal
