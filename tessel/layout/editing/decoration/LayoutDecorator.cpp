#include "layout/editing/decoration/LayoutDecorator.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/composition/data/HeadlineItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "layout/editing/nodedecoration/LayoutNodeDecorator.h"
#include "layout/editing/text/HeadlinePositioner.h"
#include "layout/editing/text/ImageCaptionPositioner.h"
#include "layout/editing/spacer/SingleLayoutSpacerController.h"

namespace tessel::layout::composition::node {

using data::Axis;
using data::EdgePosition;
using internal::node::spacer::SpacerPtr;

namespace {

std::vector<LayoutNode*> pictures(LayoutNode& root)
{
    std::vector<LayoutNode*> result;
    for (LayoutNode* n : root.collect(true, true))
        if (n->getType() == NodeType::IMAGE)
            result.push_back(n);
    return result;
}

// Exactly one area on each side of the gap.
bool oneAreaPerSide(const internal::node::spacer::SpacerInternal& s)
{
    for (EdgePosition p : {EdgePosition::TOP, EdgePosition::BOTTOM, EdgePosition::LEFT, EdgePosition::RIGHT}) {
        const auto count = std::count_if(s.getEdges().begin(), s.getEdges().end(),
                                         [p](const auto& side) { return side.edge().getPosition() == p; });
        if (count > 1)
            return false;
    }
    return true;
}

} // namespace

void LayoutDecorator::applyRoundCorners(LayoutNode& root, float radiusTopLeft, float radiusTopRight,
                                        float radiusBottomRight, float radiusBottomLeft) const
{
    internal::LayoutNodeDecorator().roundCorners(root, radiusTopLeft, radiusTopRight, radiusBottomRight,
                                                 radiusBottomLeft);
}

void LayoutDecorator::applyRoundCornersWithInnerBorder(LayoutNode& root, float radiusTopLeft, float radiusTopRight,
                                                       float radiusBottomRight, float radiusBottomLeft, float padding,
                                                       float innerBorderThickness) const
{
    for (LayoutNode* n : pictures(root))
        n->setMask(std::make_shared<svg::SVGMask>(
            myMaskEngine.createDecorativeFrameMask(n->getWidth(), n->getHeight(), radiusTopLeft, radiusTopRight,
                                                   radiusBottomRight, radiusBottomLeft, padding, innerBorderThickness)));
}

void LayoutDecorator::applyCrookedDelight(const LayoutNodePtr& root, const data::LayoutDescription& description,
                                          float angle) const
{
    internal::LayoutNodeController nodeController(root, description);
    internal::LayoutSnappingController snapping(nodeController);
    internal::SingleLayoutSpacerController spacerController(nodeController, snapping);
    internal::LayoutNodeDecorator::SkewMap skews;
    std::vector<SpacerPtr> vertical;
    std::vector<SpacerPtr> horizontal;
    for (const SpacerPtr& s : spacerController.getSpacers(false))
        (s->getAxis() == Axis::VERTICAL ? vertical : horizontal).push_back(s);
    std::vector<SpacerPtr> simpleVertical;
    for (const SpacerPtr& s : vertical) {
        const float left = s->getVisibleframe().getLeft();
        const bool collinear = std::any_of(vertical.begin(), vertical.end(), [&](const SpacerPtr& t) {
            const float other = t->getVisibleframe().getLeft();
            return !t->equals(*s) && left - 1.0f <= other && other <= left + 1.0f;
        });
        if (!collinear && oneAreaPerSide(*s))
            simpleVertical.push_back(s);
    }
    std::vector<SpacerPtr> simpleHorizontal;
    for (const SpacerPtr& s : horizontal)
        if (oneAreaPerSide(*s))
            simpleHorizontal.push_back(s);
    bric::XorWowRandom random(description.getConfiguration().getSeed());
    const internal::LayoutNodeDecorator decorator;
    decorator.assignSkewness(simpleHorizontal, skews, random, angle);
    decorator.assignSkewness(simpleVertical, skews, random, angle);
    for (const LayoutNodePtr& child : root->getChildren()) {
        auto it = std::find_if(skews.begin(), skews.end(), [&](const auto& e) { return e.first == child->getId(); });
        if (it != skews.end())
            decorator.skew(*child, it->second.top, it->second.right, it->second.bottom, it->second.left);
    }
    root->setColor(data::Color(255, 255, 255, 1.0));
}

void LayoutDecorator::placeTextItems(const LayoutNodePtr& root, const data::LayoutDescription& description) const
{
    const geometry::Rect r = internal::LayoutNodeController::contentRect(description.getConfiguration());
    const auto& items = *description.getItems();
    for (const auto& item : items.getItems()) {
        const auto constraints = items.constraintsOf(item->getId());
        if (data::isCompositionItem(item.get(), r, constraints.get()))
            continue;
        if (const auto* caption = dynamic_cast<const item::ImageCaptionItem*>(item.get())) {
            LayoutNode* image = root->findById(caption->getReferenceId().getValue());
            if (!image)
                throw tessel::internal::InvalidArgument("Reference image for image caption wth id " +
                                                        caption->getId().toString() + " not found.");
            const std::string id = caption->getId().getValue();
            auto group = std::make_shared<LayoutNode>(id + "_group", NodeType::GROUP, image->getWidth(),
                                                      image->getHeight(), image->getX(), image->getY(), 0, 0.0f,
                                                      std::nullopt, true);
            auto captionNode = std::make_shared<LayoutNode>(id, NodeType::IMAGE_CAPTION, image->getWidth(),
                                                            image->getHeight(), image->getX(), image->getY(), 0, 0.0f,
                                                            std::nullopt, true);
            LayoutNodePtr imagePtr;
            if (LayoutNode* parent = image->getParent()) {
                for (const auto& child : parent->getChildren())
                    if (child.get() == image)
                        imagePtr = child;
                parent->remove(*image);
                parent->insert(group);
            }
            group->insert(imagePtr);
            group->insert(captionNode);
            internal::node::text::ImageCaptionPositioner().placeCaption(*imagePtr, *captionNode, caption->getPosition(),
                                                                        caption->getHeight(), 0.0f);
        } else if (const auto* headline = dynamic_cast<const item::HeadlineItem*>(item.get())) {
            internal::LayoutNodeController controller(root, description);
            internal::node::text::HeadlinePositioner().placeHeadline(headline->getId().getValue(),
                                                                     headline->getPosition(), controller,
                                                                     headline->getHeight());
        }
        // Anything else is a placeholder fixed outside the content: nothing to place.
    }
}

} // namespace tessel::layout::composition::node
