#include "layout/editing/text/TextPositioner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "layout/composition/data/NoSuitableLayoutAreaException.h"
#include "layout/composition/node/AutoLayoutMapper.h"

namespace tessel::layout::composition::internal::node::text {

using composition::AutoLayoutMapper;
using composition::node::LayoutNode;
using composition::node::LayoutNodePtr;
using composition::node::NodeType;
using data::EdgePosition;
using data::LayoutAreaState;
using data::LayoutAreaType;
using data::LayoutChangedEvent;
using data::TextPosition;

namespace {

float nanMin(float a, float b)
{
    return (std::isnan(a) || std::isnan(b)) ? std::numeric_limits<float>::quiet_NaN() : std::min(a, b);
}

std::shared_ptr<LayoutNode> stripOf(const util::Graph::GraphEdge& edge)
{
    const auto* strip = std::get_if<std::shared_ptr<LayoutNode>>(&edge.getValue());
    return strip ? *strip : nullptr;
}

} // namespace

std::vector<LayoutNode*> TextPositioner::sortByRequiredTextWidth(std::vector<LayoutNode*> areas, float width)
{
    std::stable_sort(areas.begin(), areas.end(), [width](const LayoutNode* a, const LayoutNode* b) {
        const float da = std::fabs(a->getWidth() - width);
        const float db = std::fabs(b->getWidth() - width);
        if (da != db)
            return da < db;
        return a->getHeight() > b->getHeight();
    });
    return areas;
}

std::vector<LayoutNode*> TextPositioner::sortByRequiredTextHeight(std::vector<LayoutNode*> areas, float height)
{
    std::stable_sort(areas.begin(), areas.end(), [height](const LayoutNode* a, const LayoutNode* b) {
        const float da = std::fabs(a->getHeight() - height);
        const float db = std::fabs(b->getHeight() - height);
        if (da != db)
            return da < db;
        return a->getWidth() > b->getWidth();
    });
    return areas;
}

EdgePosition TextPositioner::findBestPlacement(const LayoutNode& area, TextPosition position, float w, float h) const
{
    std::vector<EdgePosition> sides;
    for (const auto& edge : myController.getConnector().getGraph().edgesOf(myController.root()))
        if (edge.getTo().node().getId() == area.getId())
            sides.push_back(edge.getTo().edge().getPosition());
    if (sides.empty())
        return EdgePosition::LEFT;
    auto room = [&](EdgePosition p) {
        return (p == EdgePosition::TOP || p == EdgePosition::BOTTOM) ? area.getHeight() - h : area.getWidth() - w;
    };
    const EdgePosition preferred = position == TextPosition::RIGHT ? EdgePosition::RIGHT : EdgePosition::LEFT;
    auto isPreferred = [&](EdgePosition p) { return p == EdgePosition::BOTTOM || p == preferred; };
    std::stable_sort(sides.begin(), sides.end(), [&](EdgePosition a, EdgePosition b) {
        if (room(a) != room(b))
            return room(a) > room(b);
        return isPreferred(a) && !isPreferred(b);
    });
    return sides.front();
}

std::vector<LayoutChangedEvent> TextPositioner::addTextBox(const std::string& id, TextPosition position, float w,
                                                           float h)
{
    const EdgePosition side = position == TextPosition::RIGHT ? EdgePosition::RIGHT : EdgePosition::LEFT;
    LayoutNode& root = myController.root();
    const std::vector<util::Graph::GraphEdge> borderLinks = myController.getConnector().getGraph().edgesOf(root);
    std::vector<const util::Graph::GraphEdge*> candidates;
    for (const auto& edge : borderLinks) {
        const NodeType type = edge.getTo().node().getType();
        if (edge.getFrom().edge().getPosition() == side && type != NodeType::TEXT && type != NodeType::HEADLINE)
            candidates.push_back(&edge);
    }
    for (const auto* candidate : candidates) {
        const auto strip = stripOf(*candidate);
        if (!strip)
            throw tessel::internal::InvalidArgument("Required value was null.");
        if (strip->getWidth() >= w && strip->getHeight() >= h) {
            root.insert(strip);
            myController.update();
            const auto before = AutoLayoutMapper::toLayoutArea(*strip);
            strip->setType(NodeType::TEXT);
            strip->setId(id);
            return {LayoutChangedEvent(before, AutoLayoutMapper::toLayoutArea(*strip), LayoutAreaType::TEXT_AREA,
                                       LayoutAreaState::CHANGED)};
        }
    }
    std::vector<LayoutNode*> sideAreas;
    for (const auto* candidate : candidates)
        sideAreas.push_back(&candidate->getTo().node());
    std::vector<LayoutNode*> chosen;
    for (LayoutNode* a : sortByRequiredTextWidth(sideAreas, w))
        if (a->getWidth() >= myController.getMinimumAreaWidth() + w) {
            chosen.push_back(a);
            break;
        }
    for (LayoutNode* a : sortByRequiredTextHeight(sideAreas, h))
        if (a->getHeight() >= myController.getMinimumAreaHeight() + h) {
            chosen.push_back(a);
            break;
        }
    if (chosen.empty())
        for (const auto& edge : borderLinks) {
            LayoutNode& a = edge.getTo().node();
            if (a.getHeight() >= h && a.getWidth() > w)
                chosen.push_back(&a);
        }
    if (chosen.empty())
        for (LayoutNode* a : myController.nodes())
            if (a->getHeight() >= h && a->getWidth() > w)
                chosen.push_back(a);
    if (chosen.empty())
        throw data::NoSuitableLayoutAreaException(w, h);
    if (chosen.size() >= 2)
        std::stable_sort(chosen.begin(), chosen.end(), [&](const LayoutNode* a, const LayoutNode* b) {
            auto length = [&](const LayoutNode* n) {
                const EdgePosition p = findBestPlacement(*n, position, w, h);
                return (p == EdgePosition::TOP || p == EdgePosition::BOTTOM) ? n->getWidth() : n->getHeight();
            };
            return length(a) > length(b);
        });
    LayoutNode& area = *chosen.front();
    auto text = std::make_shared<LayoutNode>(id, NodeType::TEXT, w, h, root.getX(), root.getY(), 0, 0.0f,
                                             std::nullopt, true);
    const auto before = AutoLayoutMapper::toLayoutArea(area);
    if (LayoutNode* parent = area.getParent())
        parent->insert(text);
    const EdgePosition p = findBestPlacement(area, position, w, h);
    const geometry::Rect r = area.toRect();
    const auto& configuration = myController.configuration();
    const float vs = configuration.getVerticalSpacing();
    const float hs = configuration.getHorizontalSpacing();
    const float tw = nanMin(area.getWidth() - myController.getMinimumAreaWidth(), w);
    const float th = nanMin(area.getHeight() - myController.getMinimumAreaHeight(), h);
    switch (p) {
    case EdgePosition::TOP:
        text->setX(r.getLeft());
        text->setY(r.getTop());
        text->setHeight(th);
        text->setWidth(area.getWidth());
        area.setX(r.getLeft());
        area.setY(text->getY() + text->getHeight() + vs);
        area.setHeight(r.getTop() + r.getHeight() - area.getY());
        break;
    case EdgePosition::BOTTOM:
        text->setX(r.getLeft());
        text->setY(r.getTop() + r.getHeight() - th);
        text->setHeight(th);
        text->setWidth(area.getWidth());
        area.setX(r.getLeft());
        area.setY(r.getTop());
        area.setHeight(r.getHeight() - vs - th);
        break;
    case EdgePosition::LEFT:
        text->setX(r.getLeft());
        text->setY(r.getTop());
        text->setHeight(r.getHeight());
        text->setWidth(tw);
        area.setX(hs + (r.getLeft() + tw));
        area.setY(r.getTop());
        area.setWidth(r.getLeft() + r.getWidth() - area.getX());
        area.setHeight(r.getHeight());
        break;
    case EdgePosition::RIGHT:
        text->setX(r.getLeft() + r.getWidth() - tw);
        text->setY(r.getTop());
        text->setHeight(r.getHeight());
        text->setWidth(tw);
        area.setY(r.getTop());
        area.setWidth(r.getWidth() - tw - hs);
        area.setHeight(r.getHeight());
        break;
    }
    text->setZIndex(area.getZIndex());
    modifier::ImageTransformer().modify(area, myController.getDescription());
    std::vector<LayoutChangedEvent> events;
    events.emplace_back(before, AutoLayoutMapper::toLayoutArea(area), internal::areaTypeOf(area.getType()), LayoutAreaState::CHANGED);
    events.emplace_back(nullptr, AutoLayoutMapper::toLayoutArea(*text), LayoutAreaType::TEXT_AREA, LayoutAreaState::ADDED);
    myController.update();
    return events;
}

} // namespace tessel::layout::composition::internal::node::text
