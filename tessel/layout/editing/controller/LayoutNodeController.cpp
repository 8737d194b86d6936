#include "layout/editing/controller/LayoutNodeController.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/connector/LayoutSupportChecker.h"
#include "layout/editing/edges/EdgeUtils.h"
#include "layout/editing/svg/NodeTransformations.h"

namespace tessel::layout::composition::internal {

using composition::AutoLayoutMapper;
using composition::node::LayoutNode;
using composition::node::NodeType;
using data::Axis;
using data::EdgePosition;
using geometry::Rect;
using node::edges::BoxPtr;
using node::edges::EdgesOfLayoutNode;
using node::edges::EdgeUtils;
using node::whitespace::Whitespace;
using node::whitespace::WhitespacePtr;

LayoutNodeController::LayoutNodeController(composition::node::LayoutNodePtr root, data::LayoutDescription description)
    : myRoot(std::move(root)), myDescription(std::move(description)),
      myConnector(std::make_unique<LayoutNodeConnector>(*this))
{
    const std::vector<LayoutNode*> leaves = myRoot->collect(true, true);
    float smallestWidth = leaves.front()->getWidth();
    float smallestHeight = leaves.front()->getHeight();
    for (const LayoutNode* leaf : leaves) {
        smallestWidth = std::min(smallestWidth, leaf->getWidth());
        smallestHeight = std::min(smallestHeight, leaf->getHeight());
    }
    myMinimumAreaWidth = std::min(smallestWidth, 0.05f * myRoot->getWidth());
    myMinimumAreaHeight = std::min(smallestHeight, 0.05f * myRoot->getHeight());
    update();
}

LayoutNodeController::LayoutNodeController(const data::AutoLayout& layout, data::LayoutDescription description)
    : LayoutNodeController(AutoLayoutMapper().toLayoutNode(layout), std::move(description))
{
}

std::vector<data::LayoutChangedEvent> LayoutNodeController::updateArea(const std::string& id, int32_t zIndex, float x,
                                                                       float y, float width, float height,
                                                                       float rotation)
{
    const AreaSnapshot before = layoutAreasById();
    auto entry = std::find_if(myEdgesOfLayoutNode.begin(), myEdgesOfLayoutNode.end(),
                              [&](const BoxPtr& box) { return box->getNode().getId() == id; });
    if (entry == myEdgesOfLayoutNode.end())
        throw tessel::internal::InvalidArgument("Required value was null.");
    const BoxPtr box = *entry;
    LayoutNode& n = box->getNode();
    // The corners are shared by the sides that meet there.
    box->getLeft().getStart().setX(x);
    box->getLeft().getEnd().setX(x);
    box->getTop().getStart().setX(x);
    box->getBottom().getStart().setX(x);
    n.setX(x);
    box->getLeft().getStart().setY(y);
    box->getRight().getStart().setY(y);
    box->getTop().getStart().setY(y);
    box->getTop().getEnd().setY(y);
    n.setY(y);
    box->getTop().getEnd().setX(x + width);
    box->getBottom().getEnd().setX(x + width);
    box->getRight().getStart().setX(x + width);
    box->getRight().getEnd().setX(x + width);
    n.setWidth(width);
    box->getBottom().getStart().setY(y + height);
    box->getBottom().getEnd().setY(y + height);
    box->getLeft().getEnd().setY(y + height);
    box->getRight().getEnd().setY(y + height);
    n.setHeight(height);
    n.setRotation(rotation);
    n.setZIndex(zIndex);
    // A placeholder area is taken out of the tree by the refresh; hold it
    // until its crop is done.
    composition::node::LayoutNodePtr keep;
    if (LayoutNode* parent = n.getParent())
        for (const auto& child : parent->getChildren())
            if (child.get() == &n)
                keep = child;
    refreshPlaceholders();
    myImageTransformer.modify(n, myDescription);
    return areaChanges(myNodes, before);
}

AreaSnapshot LayoutNodeController::layoutAreasById() const
{
    AreaSnapshot snapshot;
    for (const LayoutNode* n : myNodes) {
        data::LayoutAreaPtr area = AutoLayoutMapper::toLayoutArea(*n);
        auto it = std::find_if(snapshot.begin(), snapshot.end(), [&](const auto& e) { return e.first == n->getId(); });
        if (it != snapshot.end())
            it->second = area;
        else
            snapshot.emplace_back(n->getId(), area);
    }
    return snapshot;
}

std::vector<data::LayoutChangedEvent> LayoutNodeController::leafChanges(const AreaSnapshot& before) const
{
    return areaChanges(myRoot->collect(true, true), before);
}

void LayoutNodeController::update()
{
    svg::revertTransformations(*myRoot);
    myNodes = myRoot->collect(false, true);
    myEdgesOfLayoutNode.clear();
    for (LayoutNode* n : myNodes)
        myEdgesOfLayoutNode.push_back(EdgesOfLayoutNode::of(*n));
    const auto& utils = EdgeUtils::instance();
    myVerticalEdges = utils.sortAxes(utils.edgesOfAxis(myEdgesOfLayoutNode, Axis::VERTICAL), Axis::HORIZONTAL);
    myHorizontalEdges = utils.sortAxes(utils.edgesOfAxis(myEdgesOfLayoutNode, Axis::HORIZONTAL), Axis::VERTICAL);
    myConnector = std::make_unique<LayoutNodeConnector>(*this);
    std::vector<BoxPtr> linked;
    for (const BoxPtr& box : myEdgesOfLayoutNode)
        if (box->getNode().getType() != NodeType::PLACEHOLDER)
            linked.push_back(box);
    for (const BoxPtr& box : linked)
        myConnector->getGraph().addNode(box->getNode());
    myConnector->connect(linked, Axis::VERTICAL);
    myConnector->connect(linked, Axis::HORIZONTAL);
    myConnector->getGraph().addNode(*myRoot);
    for (EdgePosition position : {EdgePosition::LEFT, EdgePosition::RIGHT, EdgePosition::TOP, EdgePosition::BOTTOM})
        myConnector->connectToBorder(linked, position);
    node::LayoutSupportChecker().check(*this);
    svg::applyTransformations(*myRoot);
}

Rect LayoutNodeController::contentRect(const data::LayoutConfiguration& configuration)
{
    const Rect& canvas = configuration.getCanvas();
    const auto& padding = configuration.getPadding();
    const auto& safety = configuration.getSafetyPadding();
    const auto& bleed = configuration.getBleedMargin();
    float left = canvas.getLeft();
    float top = canvas.getTop();
    float width = canvas.getWidth();
    float height = canvas.getHeight();
    if (padding.getLeft() <= safety.getLeft()) {
        left -= bleed.getLeft();
        width += bleed.getLeft();
    } else {
        left += padding.getLeft();
        width -= padding.getLeft();
    }
    if (padding.getTop() <= safety.getTop()) {
        top -= bleed.getTop();
        height += bleed.getTop();
    } else {
        top += padding.getTop();
        height -= padding.getTop();
    }
    width += padding.getRight() <= safety.getRight() ? bleed.getRight() : -padding.getRight();
    height += padding.getBottom() <= safety.getBottom() ? bleed.getBottom() : -padding.getBottom();
    return Rect(left, top, width, height);
}

std::vector<WhitespacePtr> LayoutNodeController::placeholders() const
{
    std::vector<const LayoutNode*> occupied;
    for (const BoxPtr& box : myEdgesOfLayoutNode)
        if (box->getNode().getType() != NodeType::PLACEHOLDER)
            occupied.push_back(&box->getNode());
    const Rect rect = contentRect(configuration());
    // Each strip is the value of two links; the first occurrence counts.
    std::vector<std::shared_ptr<LayoutNode>> strips;
    for (const auto& edge : myConnector->getGraph().edges()) {
        const auto* value = std::get_if<std::shared_ptr<LayoutNode>>(&edge.getValue());
        if (!value || !*value)
            continue;
        const bool seen = std::any_of(strips.begin(), strips.end(),
                                      [&](const std::shared_ptr<LayoutNode>& s) { return s->equals(**value); });
        if (!seen)
            strips.push_back(*value);
    }
    std::vector<WhitespacePtr> clipped;
    for (const auto& strip : strips) {
        if (!(strip->getWidth() > 0.0f && strip->getHeight() > 0.0f))
            continue;
        if (std::any_of(occupied.begin(), occupied.end(), [&](const LayoutNode* n) { return n->intersects(*strip); }))
            continue;
        const auto* whitespace = dynamic_cast<const Whitespace*>(strip.get());
        const Axis axis = whitespace ? whitespace->getAxis() : Axis::HORIZONTAL;
        const float left = std::max(strip->getX(), rect.getLeft());
        const float top = std::max(strip->getY(), rect.getTop());
        const float right = std::min(strip->getX() + strip->getWidth(), rect.getLeft() + rect.getWidth());
        const float bottom = std::min(strip->getY() + strip->getHeight(), rect.getTop() + rect.getHeight());
        const float width = std::max(right - left, 0.0f);
        if (bottom - top > 0.0f && width > 0.0f)
            clipped.push_back(std::make_shared<Whitespace>(strip->getId(), axis, width, bottom - top, left, top));
        else
            clipped.push_back(std::make_shared<Whitespace>(strip->getId(), axis, 0.0f, 0.0f, 0.0f, 0.0f));
    }
    std::vector<WhitespacePtr> result;
    for (const WhitespacePtr& box : myConnector->getWhitespaceDetection().calculateMaxBoxes(clipped))
        if (box->getWidth() >= myMinimumAreaWidth && box->getHeight() >= myMinimumAreaHeight)
            result.push_back(box);
    return result;
}

void LayoutNodeController::refreshPlaceholders()
{
    for (LayoutNode* n : myNodes)
        if (n->getType() == NodeType::PLACEHOLDER && n->getParent() == myRoot.get())
            myRoot->remove(*n);
    update();
    const std::vector<WhitespacePtr> boxes = placeholders();
    if (boxes.empty())
        return;
    for (const WhitespacePtr& box : boxes)
        myRoot->insert(box);
    update();
}

Rect LayoutNodeController::contentBounds() const
{
    if (myHorizontalEdges.empty() || myVerticalEdges.empty())
        return Rect(0, 0, 0, 0);
    float left = myVerticalEdges.front().xCoordinate();
    float right = left;
    for (const auto& side : myVerticalEdges) {
        left = std::min(left, side.xCoordinate());
        right = std::max(right, side.xCoordinate());
    }
    float top = myHorizontalEdges.front().yCoordinate();
    float bottom = top;
    for (const auto& side : myHorizontalEdges) {
        top = std::min(top, side.yCoordinate());
        bottom = std::max(bottom, side.yCoordinate());
    }
    return Rect(left, top, right - left, bottom - top);
}

void LayoutNodeController::setConfiguration(const data::LayoutConfiguration& configuration)
{
    myDescription = data::LayoutDescription(myDescription.getItems(), configuration);
}

void LayoutNodeController::updateConfiguration(const std::function<void(data::LayoutConfiguration::Builder&)>& block)
{
    data::LayoutConfiguration::Builder builder(configuration());
    block(builder);
    setConfiguration(builder.build());
}

} // namespace tessel::layout::composition::internal
