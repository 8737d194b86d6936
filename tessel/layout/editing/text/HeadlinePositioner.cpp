#include "layout/editing/text/HeadlinePositioner.h"

#include "layout/editing/scaling/LayoutScaling.h"

namespace tessel::layout::composition::internal::node::text {

using composition::node::LayoutNode;
using data::HeadlinePosition;

void HeadlinePositioner::placeHeadline(const std::string& id, HeadlinePosition position,
                                       LayoutNodeController& controller, float height) const
{
    LayoutNode& root = controller.root();
    const auto& configuration = controller.configuration();
    const geometry::Rect r = LayoutNodeController::contentRect(configuration);
    const geometry::Rect content = controller.contentBounds();
    const float s = configuration.getVerticalSpacing();
    const float y = position == HeadlinePosition::ABOVE ? r.getTop() : r.getTop() + r.getHeight() - height;
    const auto& padding = configuration.getPadding();
    auto headline = std::make_shared<LayoutNode>(id, composition::node::NodeType::HEADLINE, 0.0f, 0.0f,
                                                 root.getX() + padding.getLeft(), y, 0, 0.0f, std::nullopt, true);
    headline->setWidth(root.getWidth() - (padding.getLeft() + padding.getRight()));
    headline->setHeight(height);
    const float bleedY = configuration.getSafetyPadding().getTop() >= 0 ? -configuration.getBleedMargin().getTop() : 0.0f;
    const float d = bleedY - r.getTop();
    const float shift = position == HeadlinePosition::ABOVE ? height + s : 0.0f;
    const bool scale = s + height > r.getHeight() - content.getHeight();
    const float factor = (r.getHeight() - height - s) / r.getHeight();
    const LayoutScaling scaling(controller);
    for (LayoutNode* a : controller.nodes()) {
        a->translateBy(0.0f, d);
        if (scale)
            scaling.scaleVertically(*a, factor);
        a->translateBy(0.0f, shift - d);
    }
    root.insert(headline);
    controller.update();
}

} // namespace tessel::layout::composition::internal::node::text
