#include "layout/editing/spacermodel/SpacerInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::internal::node::spacer {

using composition::node::LayoutNode;
using data::Axis;
using data::EdgePosition;
using edges::EdgeOfLayoutNode;
using geometry::MutableRect;

namespace {

bool near(float a, float b, float tolerance)
{
    return b - tolerance <= a && a <= b + tolerance;
}

bool leading(EdgePosition position)
{
    return position == EdgePosition::TOP || position == EdgePosition::LEFT;
}

float nanMin(float a, float b)
{
    return (std::isnan(a) || std::isnan(b)) ? std::numeric_limits<float>::quiet_NaN() : std::min(a, b);
}

float nanMax(float a, float b)
{
    return (std::isnan(a) || std::isnan(b)) ? std::numeric_limits<float>::quiet_NaN() : std::max(a, b);
}

} // namespace

SpacerInternal::SpacerInternal(std::string id, Axis axis, MutableRect visibleframe, MutableRect innerFrame)
    : myId(std::move(id)), myAxis(axis), myVisibleframe(visibleframe), myInnerFrame(innerFrame)
{
}

void SpacerInternal::addCrossingSpacers(const std::vector<SpacerInternal*>& spacers)
{
    for (SpacerInternal* s : spacers)
        if (std::find(myCrossingSpacers.begin(), myCrossingSpacers.end(), s) == myCrossingSpacers.end())
            myCrossingSpacers.push_back(s);
}

void SpacerInternal::addEdge(const EdgeOfLayoutNode& side)
{
    if (std::find(myEdges.begin(), myEdges.end(), side) == myEdges.end())
        myEdges.push_back(side);
    MutableRect& v = myVisibleframe;
    const auto& e = side.edge();
    if (myAxis == Axis::VERTICAL) {
        if (e.getEnd().getY() > v.getTop() + v.getHeight()) {
            v.setHeight(e.getEnd().getY() - v.getTop());
        } else if (e.getStart().getY() < v.getTop()) {
            const float bottom = v.getTop() + v.getHeight();
            v.setTop(e.getStart().getY());
            v.setHeight(bottom - v.getTop());
        }
    } else {
        if (e.getEnd().getX() > v.getLeft() + v.getWidth()) {
            v.setWidth(e.getEnd().getX() - v.getLeft());
        } else if (e.getStart().getX() < v.getLeft()) {
            const float right = v.getLeft() + v.getWidth();
            v.setLeft(e.getStart().getX());
            v.setWidth(right - v.getLeft());
        }
    }
    std::vector<const LayoutNode*> leadingNodes, trailingNodes;
    for (const EdgeOfLayoutNode& s : myEdges)
        (leading(s.edge().getPosition()) ? leadingNodes : trailingNodes).push_back(&s.node());
    if (leadingNodes.empty() || trailingNodes.empty()) {
        myInnerFrame = v;
        return;
    }
    const bool vertical = myAxis == Axis::VERTICAL;
    auto start = [vertical](const LayoutNode* n) { return vertical ? n->getY() : n->getX(); };
    auto end = [vertical](const LayoutNode* n) {
        return vertical ? n->getY() + n->getHeight() : n->getX() + n->getWidth();
    };
    auto smallestStart = [&](const std::vector<const LayoutNode*>& nodes) {
        float value = start(nodes.front());
        for (const LayoutNode* n : nodes)
            value = nanMin(value, start(n));
        return value;
    };
    auto largestEnd = [&](const std::vector<const LayoutNode*>& nodes) {
        float value = end(nodes.front());
        for (const LayoutNode* n : nodes)
            value = nanMax(value, end(n));
        return value;
    };
    const float from = nanMax(smallestStart(leadingNodes), smallestStart(trailingNodes));
    const float to = nanMin(largestEnd(leadingNodes), largestEnd(trailingNodes));
    if (vertical) {
        myInnerFrame.setTop(from);
        myInnerFrame.setHeight(to - from);
    } else {
        myInnerFrame.setLeft(from);
        myInnerFrame.setWidth(to - from);
    }
}

void SpacerInternal::addEdges(const std::vector<EdgeOfLayoutNode>& sides)
{
    for (const EdgeOfLayoutNode& side : sides)
        addEdge(side);
}

float SpacerInternal::thickness() const
{
    return myAxis == Axis::VERTICAL ? myInnerFrame.getWidth() : myInnerFrame.getHeight();
}

bool SpacerInternal::sharesEdgeWith(const SpacerInternal& other) const
{
    for (const EdgeOfLayoutNode& side : other.myEdges)
        if (std::find(myEdges.begin(), myEdges.end(), side) != myEdges.end())
            return true;
    return false;
}

std::optional<EdgePosition> SpacerInternal::positionOfArea(const std::optional<std::string>& areaId) const
{
    if (!areaId)
        return std::nullopt;
    for (const EdgeOfLayoutNode& side : myEdges)
        if (side.getAreaId() == *areaId)
            return side.edge().getPosition();
    return std::nullopt;
}

bool SpacerInternal::isAlignedWith(const SpacerInternal& other, float tolerance) const
{
    if (equals(other) || myAxis != other.myAxis)
        return false;
    if (sharesEdgeWith(other))
        return true;
    const MutableRect& i = myInnerFrame;
    const MutableRect& j = other.myInnerFrame;
    if (myAxis == Axis::HORIZONTAL)
        return j.horizontalOverlap(i, tolerance) && near(j.getTop(), i.getTop(), 1.0f);
    return j.verticalOverlap(i, tolerance) && near(j.getLeft(), i.getLeft(), 1.0f);
}

bool SpacerInternal::isCrossing(const SpacerInternal& other, const std::vector<SpacerPtr>& spacers,
                                float tolerance) const
{
    if (myAxis != other.myAxis)
        throw tessel::internal::InvalidArgument("A crossing compare needs spacers of same axis");
    if (sharesEdgeWith(other))
        return false;
    const bool vertical = myAxis == Axis::VERTICAL;
    const float thisStart = vertical ? myInnerFrame.getTop() : myInnerFrame.getLeft();
    const float otherStart = vertical ? other.myInnerFrame.getTop() : other.myInnerFrame.getLeft();
    const MutableRect& f = thisStart > otherStart ? other.myInnerFrame : myInnerFrame;
    const MutableRect& s = thisStart > otherStart ? myInnerFrame : other.myInnerFrame;
    const float t = thickness();
    if (t > 0.0f) {
        if (vertical ? s.getTop() < f.getBottom() : s.getLeft() < f.getRight())
            return false;
    } else if (s == f) {
        return false;
    }
    std::vector<const MutableRect*> candidates;
    for (const SpacerPtr& c : spacers) {
        const MutableRect& r = c->myInnerFrame;
        const bool candidate = vertical ? (near(f.getBottom(), r.getTop(), 1.0f) || near(s.getTop(), r.getBottom(), 1.0f))
                                        : (near(f.getRight(), r.getLeft(), 1.0f) || near(s.getLeft(), r.getRight(), 1.0f));
        if (candidate)
            candidates.push_back(&r);
    }
    bool nearArm = false;
    bool farArm = false;
    for (const MutableRect* c : candidates) {
        if (vertical) {
            nearArm = nearArm || (near(f.getLeft(), c->getRight(), tolerance) && near(s.getLeft(), c->getRight(), tolerance));
            farArm = farArm || (near(f.getRight(), c->getLeft(), tolerance) && near(s.getRight(), c->getLeft(), tolerance));
        } else {
            nearArm = nearArm || (near(f.getTop(), c->getBottom(), tolerance) && near(s.getTop(), c->getBottom(), tolerance));
            farArm = farArm || (near(f.getBottom(), c->getTop(), tolerance) && near(s.getBottom(), c->getTop(), tolerance));
        }
    }
    return nearArm && farArm;
}

data::Spacer SpacerInternal::toSpacer() const
{
    data::Spacer::Connections connections;
    for (const EdgeOfLayoutNode& side : myEdges)
        connections.insert_or_assign(side.getAreaId(), data::toString(side.edge().getPosition()));
    return data::Spacer(myId, myAxis, std::move(connections), myVisibleframe.getLeft(), myVisibleframe.getTop(),
                        myVisibleframe.getWidth(), myVisibleframe.getHeight(), myRotation, 0, myIsSurrounding, true,
                        myMovedInTranslation);
}

void SpacerInternal::updateVisibleFrame()
{
    if (myEdges.empty())
        return;
    const bool vertical = myAxis == Axis::VERTICAL;
    float from = 0.0f;
    float to = 0.0f;
    for (size_t i = 0; i < myEdges.size(); ++i) {
        const LayoutNode& n = myEdges[i].node();
        const float start = vertical ? n.getY() : n.getX();
        const float end = vertical ? n.getY() + n.getHeight() : n.getX() + n.getWidth();
        from = i == 0 ? start : nanMin(from, start);
        to = i == 0 ? end : nanMax(to, end);
    }
    if (vertical) {
        myVisibleframe.setTop(from);
        myVisibleframe.setHeight(to - from);
    } else {
        myVisibleframe.setLeft(from);
        myVisibleframe.setWidth(to - from);
    }
}

bool SpacerInternal::equals(const SpacerInternal& other) const
{
    if (this == &other)
        return true;
    if (myId != other.myId || myEdges.size() != other.myEdges.size() || !(myInnerFrame == other.myInnerFrame) ||
        myIsSurrounding != other.myIsSurrounding || myAxis != other.myAxis)
        return false;
    // The sides are a set: the order they were added in does not count.
    for (const EdgeOfLayoutNode& side : myEdges)
        if (std::find(other.myEdges.begin(), other.myEdges.end(), side) == other.myEdges.end())
            return false;
    return true;
}

int32_t SpacerInternal::hashCode() const
{
    using namespace tessel::util::internal;
    int32_t edgesHash = 0;
    for (const EdgeOfLayoutNode& side : myEdges)
        edgesHash = static_cast<int32_t>(static_cast<uint32_t>(edgesHash) + static_cast<uint32_t>(side.hashCode()));
    int32_t hash = hashText(myId);
    hash = combine(hash, edgesHash);
    hash = combine(hash, myInnerFrame.hashCode());
    hash = combine(hash, myIsSurrounding ? 1231 : 1237);
    return combine(hash, static_cast<int32_t>(myAxis));
}

std::string SpacerInternal::toString() const
{
    return "SpacerInternal(id=" + myId + ", axis=" + data::toString(myAxis) +
           ", visibleframe=" + myVisibleframe.toString() + ", innerFrame=" + myInnerFrame.toString() +
           ", isSurrounding=" + (myIsSurrounding ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::internal::node::spacer
