#include "layout/editing/spacer/SpacerDetection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "layout/editing/util/DisjointSet.h"

namespace tessel::layout::composition::internal::node::spacer {

using data::Axis;
using data::EdgePosition;
using edges::Edge;
using edges::EdgeOfLayoutNode;
using geometry::MutableRect;

namespace {

bool near(float a, float b, float tolerance)
{
    return b - tolerance <= a && a <= b + tolerance;
}

// max(value, 0) with NaN kept.
float atLeastZero(float value)
{
    return std::isnan(value) ? value : std::max(value, 0.0f);
}

Axis axisOf(EdgePosition position)
{
    return position == EdgePosition::TOP || position == EdgePosition::BOTTOM ? Axis::HORIZONTAL : Axis::VERTICAL;
}

// Groups by union-find; the first member of each group absorbs the others.
std::vector<SpacerPtr> absorbGroups(const std::vector<SpacerPtr>& spacers, util::DisjointSet& set, bool withCrossing)
{
    std::vector<SpacerPtr> result;
    for (const auto& group : set.groups()) {
        const SpacerPtr& first = spacers[static_cast<size_t>(group.front())];
        for (size_t k = 1; k < group.size(); ++k) {
            const SpacerPtr& absorbed = spacers[static_cast<size_t>(group[k])];
            first->addEdges(absorbed->getEdges());
            if (withCrossing)
                first->addCrossingSpacers(absorbed->getCrossingSpacers());
        }
        result.push_back(first);
    }
    return result;
}

} // namespace

void SpacerDetection::resetIds()
{
    myVerticalSpacerCount = 0;
    myHorizontalSpacerCount = 0;
}

std::string SpacerDetection::nextSpacerId(Axis axis)
{
    if (axis == Axis::VERTICAL)
        return "v_spacer_" + std::to_string(myVerticalSpacerCount++);
    return "h_spacer_" + std::to_string(myHorizontalSpacerCount++);
}

void SpacerDetection::setSnappingRadii(float horizontal, float vertical)
{
    myHorizontalSnappingRadius = horizontal;
    myVerticalSnappingRadius = vertical;
    mySnappingRadiusSet = true;
}

float SpacerDetection::spacingOf(const data::LayoutConfiguration& configuration, Axis axis)
{
    return axis == Axis::HORIZONTAL ? configuration.getVerticalSpacing() : configuration.getHorizontalSpacing();
}

SpacerPtr SpacerDetection::createSpacer(const std::string& id, const EdgeOfLayoutNode& side, Axis axis,
                                        float thickness)
{
    const Edge& e = side.edge();
    MutableRect r(e.getStart().getX(), e.getStart().getY(), e.getEnd().getX() - e.getStart().getX(),
                  e.getEnd().getY() - e.getStart().getY());
    const bool leading = side.getPosition() == EdgePosition::TOP || side.getPosition() == EdgePosition::LEFT;
    if (axis == Axis::VERTICAL) {
        r.setWidth(thickness);
        if (leading)
            r.setLeft(r.getLeft() - thickness);
    } else {
        r.setHeight(thickness);
        if (leading)
            r.setTop(r.getTop() - thickness);
    }
    auto spacer = std::make_shared<SpacerInternal>(id, axis, r, r.copy());
    spacer->addEdge(side);
    return spacer;
}

std::vector<SpacerPtr> SpacerDetection::findInnerSpacers(const LayoutNodeController& nodeController,
                                                         const LayoutGraph& graph, Axis axis)
{
    const float s = spacingOf(nodeController.configuration(), axis);
    const float d = atLeastZero(s);
    if (!mySnappingRadiusSet) {
        const float radius = s > 0.0f ? s : 2.0f;
        (axis == Axis::HORIZONTAL ? myHorizontalSnappingRadius : myVerticalSnappingRadius) = radius;
    }
    const float t = d <= 0.0f ? 10.0f : (std::isnan(s) ? s : std::clamp(0.1f * s, 1.0f, 10.0f));
    const std::string& rootId = nodeController.root().getId();
    std::vector<std::pair<EdgeOfLayoutNode, SpacerPtr>> bySide;
    auto find = [&](const EdgeOfLayoutNode& side) -> SpacerPtr {
        for (const auto& [key, spacer] : bySide)
            if (key == side)
                return spacer;
        return nullptr;
    };
    for (const auto& link : graph.straightEdges()) {
        const EdgeOfLayoutNode& a = link.getFrom();
        const EdgeOfLayoutNode& b = link.getTo();
        if (axisOf(a.getPosition()) != axis || !near(link.getDistance(), s, t) || a.getAreaId() == rootId ||
            b.getAreaId() == rootId)
            continue;
        const Edge& ea = a.edge();
        const Edge& eb = b.edge();
        if (ea.axis() != eb.axis())
            throw tessel::internal::InvalidArgument("the distance can only be calculated for elements on the same axis");
        const bool endToEnd = ea.axis() == Axis::VERTICAL
                                  ? (near(ea.getEnd().getY(), eb.getStart().getY(), t) ||
                                     near(ea.getStart().getY(), eb.getEnd().getY(), t))
                                  : (near(ea.getEnd().getX(), eb.getStart().getX(), t) ||
                                     near(ea.getStart().getX(), eb.getEnd().getX(), t));
        if (endToEnd)
            continue;
        if (SpacerPtr spacer = find(a)) {
            spacer->addEdge(b);
        } else if (SpacerPtr other = find(b)) {
            other->addEdge(a);
        } else {
            const float* gap = std::get_if<float>(&link.getValue());
            SpacerPtr created = createSpacer(nextSpacerId(axis), a, axis, gap ? *gap : d);
            created->addEdge(b);
            bySide.emplace_back(a, created);
        }
    }
    std::vector<SpacerPtr> result;
    for (const auto& [side, spacer] : bySide)
        result.push_back(spacer);
    return result;
}

std::vector<SpacerPtr> SpacerDetection::findSurroundingSpacers(const LayoutNodeController& nodeController,
                                                               const LayoutGraph& graph, Axis axis)
{
    const std::string& rootId = nodeController.root().getId();
    std::vector<EdgeOfLayoutNode> outer;
    for (const auto& link : graph.straightEdges())
        if (link.getFrom().getAreaId() == rootId && axisOf(link.getFrom().getPosition()) == axis)
            outer.push_back(link.getTo());
    if (outer.empty())
        return {};
    auto c = [axis](const EdgeOfLayoutNode& side) {
        return axis == Axis::HORIZONTAL ? side.yCoordinate() : side.xCoordinate();
    };
    auto f = [axis](const EdgeOfLayoutNode& side) {
        const auto& n = side.node();
        return axis == Axis::HORIZONTAL ? n.getY() + n.getHeight() : n.getX() + n.getWidth();
    };
    float m = c(outer.front());
    float bigM = f(outer.front());
    for (const EdgeOfLayoutNode& side : outer) {
        m = std::min(m, c(side));
        bigM = std::max(bigM, f(side));
    }
    std::vector<EdgeOfLayoutNode> outermost;
    for (const EdgeOfLayoutNode& side : outer)
        if (near(c(side), m, 1.0f) || near(f(side), bigM, 1.0f))
            outermost.push_back(side);
    const float thickness = atLeastZero(spacingOf(nodeController.configuration(), axis));
    std::vector<SpacerPtr> result;
    for (const EdgeOfLayoutNode& o : outer) {
        SpacerPtr spacer = createSpacer(nextSpacerId(axis), o, axis, thickness);
        spacer->setSurrounding(std::find(outermost.begin(), outermost.end(), o) != outermost.end());
        result.push_back(spacer);
    }
    return result;
}

std::vector<SpacerPtr> SpacerDetection::mergeAlignedSpacers(const LayoutNodeController& nodeController,
                                                            const std::vector<SpacerPtr>& spacers,
                                                            const std::vector<SpacerPtr>& others, Axis axis)
{
    const auto& configuration = nodeController.configuration();
    const Axis otherAxis = axis == Axis::HORIZONTAL ? Axis::VERTICAL : Axis::HORIZONTAL;
    const float a = atLeastZero(spacingOf(configuration, otherAxis));
    const float crossingTolerance = spacingOf(configuration, axis) == 0.0f ? 10.0f : 1.0f;
    util::DisjointSet set(static_cast<int32_t>(spacers.size()));
    for (size_t i = 0; i < spacers.size(); ++i)
        for (size_t j = i + 1; j < spacers.size(); ++j)
            if (spacers[i]->isAlignedWith(*spacers[j], a + 1.0f) &&
                !spacers[i]->isCrossing(*spacers[j], others, crossingTolerance))
                set.unite(static_cast<int32_t>(i), static_cast<int32_t>(j));
    return absorbGroups(spacers, set, false);
}

std::vector<SpacerPtr> SpacerDetection::mergeSpacersAcrossLayouts(const std::vector<SpacerPtr>& spacers,
                                                                  const std::vector<SpacerPtr>& others)
{
    util::DisjointSet set(static_cast<int32_t>(spacers.size()));
    for (size_t i = 0; i < spacers.size(); ++i) {
        const SpacerInternal& u = *spacers[i];
        const float w = u.thickness();
        for (size_t j = i + 1; j < spacers.size(); ++j) {
            const SpacerInternal& b = *spacers[j];
            const float bw = b.thickness();
            if (!(bw >= w - 1.0f && bw <= w + 1.0f))
                continue;
            const float tol = w == 0.0f ? 10.0f : 2.0f;
            const bool aligned = u.isAlignedWith(b, bw + 1.0f);
            const MutableRect& uf = u.getVisibleframe();
            const MutableRect& bf = b.getVisibleframe();
            const bool same = (u.getAxis() == Axis::VERTICAL
                                   ? (uf.verticalOverlap(bf, -tol) && near(uf.getLeft(), bf.getLeft(), tol))
                                   : (uf.horizontalOverlap(bf, -tol) && near(uf.getTop(), bf.getTop(), tol))) &&
                              near(w, bw, 1.0f);
            const bool crossing = u.isCrossing(b, others, tol);
            if (same || (aligned && !crossing))
                set.unite(static_cast<int32_t>(i), static_cast<int32_t>(j));
        }
    }
    std::vector<SpacerPtr> merged = absorbGroups(spacers, set, true);
    std::vector<SpacerPtr> result;
    for (const SpacerPtr& spacer : merged)
        if (spacer->getEdges().size() > 1 || spacer->isSurrounding())
            result.push_back(spacer);
    return result;
}

void SpacerDetection::keepOuterSurrounding(const std::vector<SpacerPtr>& spacers, Axis axis)
{
    auto s = [axis](const SpacerInternal& x) {
        return axis == Axis::HORIZONTAL ? x.getInnerFrame().getTop() : x.getInnerFrame().getLeft();
    };
    auto e = [axis](const SpacerInternal& x) {
        return axis == Axis::HORIZONTAL ? x.getInnerFrame().getBottom() : x.getInnerFrame().getRight();
    };
    bool any = false;
    float m = 0.0f;
    float bigM = 0.0f;
    for (const SpacerPtr& spacer : spacers)
        if (spacer->isSurrounding()) {
            m = any ? std::min(m, s(*spacer)) : s(*spacer);
            bigM = any ? std::max(bigM, e(*spacer)) : e(*spacer);
            any = true;
        }
    if (!any)
        return;
    for (const SpacerPtr& spacer : spacers)
        if (spacer->isSurrounding() && !near(s(*spacer), m, 1.0f) && !near(e(*spacer), bigM, 1.0f))
            spacer->setSurrounding(false);
}

std::vector<std::pair<Edge, SpacerInternal*>> SpacerDetection::spacersByEdge(const std::vector<SpacerPtr>& spacers)
{
    std::vector<std::pair<Edge, SpacerInternal*>> byEdge;
    for (const SpacerPtr& spacer : spacers)
        for (const EdgeOfLayoutNode& side : spacer->getEdges()) {
            const Edge& edge = side.edge();
            auto it = std::find_if(byEdge.begin(), byEdge.end(), [&](const auto& entry) { return entry.first == edge; });
            if (it != byEdge.end())
                it->second = spacer.get();
            else
                byEdge.emplace_back(edge, spacer.get());
        }
    return byEdge;
}

void SpacerDetection::collectCrossingSpacers(SpacerInternal& spacer,
                                             const std::vector<std::pair<Edge, SpacerInternal*>>& byEdge)
{
    std::vector<SpacerInternal*> crossing;
    for (const EdgeOfLayoutNode& side : spacer.getEdges()) {
        const bool across = side.getPosition() == EdgePosition::TOP || side.getPosition() == EdgePosition::BOTTOM;
        for (const Edge& edge : side.getBox()->sides()) {
            const EdgePosition p = edge.getPosition();
            const bool perpendicular = across ? (p == EdgePosition::LEFT || p == EdgePosition::RIGHT)
                                              : (p == EdgePosition::TOP || p == EdgePosition::BOTTOM);
            if (!perpendicular)
                continue;
            for (const auto& [key, holder] : byEdge)
                if (key == edge) {
                    if (std::find(crossing.begin(), crossing.end(), holder) == crossing.end())
                        crossing.push_back(holder);
                    break;
                }
        }
    }
    spacer.addCrossingSpacers(crossing);
}

} // namespace tessel::layout::composition::internal::node::spacer
