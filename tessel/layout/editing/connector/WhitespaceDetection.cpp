#include "layout/editing/connector/WhitespaceDetection.h"

#include <algorithm>
#include <cmath>

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using data::Axis;
using node::whitespace::Whitespace;
using node::whitespace::WhitespacePtr;

LayoutNodeControllerAbstract::~LayoutNodeControllerAbstract() = default;

namespace {

float right(const LayoutNode& n)
{
    return n.getX() + n.getWidth();
}

float bottom(const LayoutNode& n)
{
    return n.getY() + n.getHeight();
}

// Stable by descending area; keeps a box when it intersects none kept before.
std::vector<WhitespacePtr> selectLargest(std::vector<WhitespacePtr> boxes)
{
    std::stable_sort(boxes.begin(), boxes.end(), [](const WhitespacePtr& a, const WhitespacePtr& b) {
        return WhitespaceDetection::area(*a) > WhitespaceDetection::area(*b);
    });
    std::vector<WhitespacePtr> kept;
    for (const WhitespacePtr& box : boxes) {
        bool free = true;
        for (const WhitespacePtr& other : kept)
            if (WhitespaceDetection::intersects(*box, *other)) {
                free = false;
                break;
            }
        if (free)
            kept.push_back(box);
    }
    return kept;
}

} // namespace

WhitespaceDetection::WhitespaceDetection(const LayoutNodeControllerAbstract& owner, const util::Graph& graph)
    : myOwner(owner), myGraph(graph)
{
}

float WhitespaceDetection::area(const LayoutNode& box)
{
    return std::fabs((right(box) - box.getX()) * (bottom(box) - box.getY()));
}

bool WhitespaceDetection::intersects(const LayoutNode& a, const LayoutNode& b)
{
    const float overlapX = std::max(0.0f, std::min(right(a), right(b)) - std::max(a.getX(), b.getX()));
    const float overlapY = std::max(0.0f, std::min(bottom(a), bottom(b)) - std::max(a.getY(), b.getY()));
    return overlapX > 0.0f && overlapY > 0.0f;
}

bool WhitespaceDetection::isMergeable(const Whitespace& m, const Whitespace& b, float hTolerance, float vTolerance)
{
    if (m.getAxis() == Axis::HORIZONTAL && b.getAxis() == Axis::HORIZONTAL &&
        std::fabs(m.getY() - b.getY()) < hTolerance && std::fabs(bottom(m) - bottom(b)) < hTolerance &&
        std::min(b.getY(), bottom(b)) < std::max(m.getY(), bottom(m)) &&
        std::min(m.getY(), bottom(m)) < std::max(b.getY(), bottom(b)))
        return true;
    if (m.getAxis() == Axis::VERTICAL && b.getAxis() == Axis::VERTICAL) {
        if (std::max(m.getX(), right(m)) <= std::min(b.getX(), right(b)) ||
            std::max(b.getX(), right(b)) <= std::min(m.getX(), right(m)))
            return false;
        return std::fabs(m.getX() - b.getX()) <= vTolerance && std::fabs(right(m) - right(b)) <= vTolerance;
    }
    return false;
}

std::vector<WhitespacePtr> WhitespaceDetection::calculateMaxBoxes(const std::vector<WhitespacePtr>& candidates) const
{
    (void)myGraph;
    const std::vector<LayoutNode*> nodes = myOwner.nodes();
    float minWidth = 0.0f;
    float minHeight = 0.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        minWidth = i == 0 ? nodes[i]->getWidth() : std::min(minWidth, nodes[i]->getWidth());
        minHeight = i == 0 ? nodes[i]->getHeight() : std::min(minHeight, nodes[i]->getHeight());
    }
    const auto& configuration = myOwner.configuration();
    const float hTolerance = std::max(0.5f * minWidth, configuration.getHorizontalSpacing());
    const float vTolerance = std::max(0.5f * minHeight, configuration.getVerticalSpacing());

    const std::vector<WhitespacePtr> selected = selectLargest(candidates);
    std::vector<WhitespacePtr> merged;
    for (const WhitespacePtr& b : selected) {
        auto m = std::find_if(merged.begin(), merged.end(), [&](const WhitespacePtr& candidate) {
            return isMergeable(*candidate, *b, hTolerance, vTolerance);
        });
        if (m == merged.end()) {
            merged.push_back(b);
            continue;
        }
        const Whitespace& o = **m;
        float left, top;
        if (b->getAxis() == Axis::VERTICAL) {
            left = std::max(b->getX(), o.getX());
            top = std::min(b->getY(), o.getY());
        } else {
            left = std::min(b->getX(), o.getX());
            top = std::max(b->getY(), o.getY());
        }
        const float r = std::max(right(*b), right(o));
        const float btm = std::max(bottom(*b), bottom(o));
        auto combined = std::make_shared<Whitespace>(b->getId(), b->getAxis(), r - left, btm - top, left, top);
        merged.erase(m);
        merged.push_back(std::move(combined));
    }
    return selectLargest(std::move(merged));
}

} // namespace tessel::layout::composition::internal
