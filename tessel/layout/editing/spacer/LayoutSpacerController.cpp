#include "layout/editing/spacer/LayoutSpacerController.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using node::spacer::SpacerInternal;
using node::spacer::SpacerPtr;

LayoutSpacerController::LayoutSpacerController(LayoutNodeController& nodeController)
    : myNodeController(nodeController)
{
}

LayoutSpacerController::~LayoutSpacerController() = default;

SpacerInternal& LayoutSpacerController::findSpacerById(const std::string& id) const
{
    for (const SpacerPtr& spacer : mySpacers)
        if (spacer->getId() == id)
            return *spacer;
    throw tessel::internal::InvalidArgument("can not find a spacer with id " + id);
}

std::vector<SpacerPtr> LayoutSpacerController::getSpacers(bool includeSurrounding) const
{
    std::vector<SpacerPtr> result;
    for (const SpacerPtr& spacer : mySpacers) {
        if (!includeSurrounding && spacer->isSurrounding())
            continue;
        if (spacer->getEdges().size() > 1 || spacer->isSurrounding())
            result.push_back(spacer);
    }
    return result;
}

SpacerSnapshot LayoutSpacerController::getSpacerMap(bool includeSurrounding) const
{
    SpacerSnapshot snapshot;
    for (const SpacerPtr& spacer : mySpacers) {
        if (!includeSurrounding && spacer->isSurrounding())
            continue;
        auto value = std::make_shared<const data::Spacer>(spacer->toSpacer());
        auto it = std::find_if(snapshot.begin(), snapshot.end(), [&](const auto& e) { return e.first == spacer->getId(); });
        if (it != snapshot.end())
            it->second = value;
        else
            snapshot.emplace_back(spacer->getId(), value);
    }
    return snapshot;
}

SpacerPtr LayoutSpacerController::getSpacerOfLayoutArea(const std::optional<std::string>& areaId,
                                                        data::EdgePosition position) const
{
    if (!areaId)
        return nullptr;
    for (const SpacerPtr& spacer : getSpacers(true))
        for (const auto& side : spacer->getEdges()) {
            if (side.edge().getPosition() != position)
                continue;
            for (const LayoutNode* n : side.node().collect(true, false))
                if (n->getId() == *areaId)
                    return spacer;
        }
    return nullptr;
}

std::vector<SpacerPtr> LayoutSpacerController::getSpacersOfArea(const std::optional<std::string>& areaId,
                                                                bool includeSurrounding) const
{
    std::vector<SpacerPtr> result;
    if (!areaId)
        return result;
    for (const SpacerPtr& spacer : getSpacers(includeSurrounding))
        if (std::any_of(spacer->getEdges().begin(), spacer->getEdges().end(),
                        [&](const auto& side) { return side.getAreaId() == *areaId; }))
            result.push_back(spacer);
    return result;
}

void LayoutSpacerController::resetMovedFlags()
{
    for (const SpacerPtr& spacer : mySpacers)
        spacer->setMovedInTranslation(false);
}

} // namespace tessel::layout::composition::internal

#include "layout/editing/spacer/ResizePropagation.h"

namespace tessel::layout::composition::internal {

using data::Axis;
using data::EdgePosition;

namespace {

bool leadingSide(EdgePosition p)
{
    return p == EdgePosition::TOP || p == EdgePosition::LEFT;
}

} // namespace

void LayoutSpacerController::startTranslation(const SpacerPtr& spacer)
{
    myDragState.reset();
    myDragState.spacer = spacer;
}

bool LayoutSpacerController::isSnapLineInRange(const SpacerInternal& spacer, const data::SnapLine& line, float from,
                                               float to)
{
    const EdgePosition side = spacer.getAxis() == Axis::VERTICAL ? EdgePosition::RIGHT : EdgePosition::BOTTOM;
    return line.isSnappingAllowed(side) && from <= line.getValue() && line.getValue() <= to;
}

void LayoutSpacerController::adaptTranslation(SpacerInternal& spacer, AdaptedTranslation& translation)
{
    float t = translation.getTranslation();
    if (t == 0.0f)
        return;
    const bool vertical = spacer.getAxis() == Axis::VERTICAL;
    const float min = vertical ? myNodeController.getMinimumAreaWidth() : myNodeController.getMinimumAreaHeight();
    for (const auto& side : spacer.getEdges()) {
        const LayoutNode& n = side.node();
        if (n.isInGroup())
            continue;
        const float size = vertical ? n.getWidth() : n.getHeight();
        const bool leading = leadingSide(side.getPosition());
        const float newSize = leading ? size - t : size + t;
        if (!(min < newSize))
            t = leading ? size - min : min - size;
    }
    translation.setTranslation(t);
    if (t == 0.0f)
        return;
    const auto& f = spacer.getVisibleframe();
    const LayoutNode& root = myNodeController.root();
    const float start = vertical ? f.getLeft() : f.getTop();
    const float end = vertical ? f.getRight() : f.getBottom();
    const float layoutStart = vertical ? root.getX() : root.getY();
    const float layoutEnd = vertical ? root.getX() + root.getWidth() : root.getY() + root.getHeight();
    if (start + t > layoutEnd)
        t = t - (start + t - layoutEnd);
    else if (end + t < layoutStart)
        t = t + (layoutStart - (end + t));
    translation.setTranslation(t);
    if (t == 0.0f)
        return;
    spacer.setMovedInTranslation(true);
    const float a = t;
    float r = a;
    const ResizePropagation propagation(*this);
    const Axis otherAxis = vertical ? Axis::HORIZONTAL : Axis::VERTICAL;
    const std::vector<node::edges::EdgeOfLayoutNode> sides = spacer.getEdges();
    for (const auto& side : sides) {
        if (!propagation.hasFixedAspectRatio(side))
            continue;
        const float ratio = side.node().getWidth() / side.node().getHeight();
        const float perp = vertical ? a / ratio : a * ratio;
        std::vector<SpacerPtr> candidates;
        for (const SpacerPtr& c : getSpacersOfArea(side.getAreaId(), false))
            if (c->getAxis() == otherAxis && !c->isMovedInTranslation())
                candidates.push_back(c);
        if (candidates.empty())
            return;
        const float n = static_cast<float>(candidates.size());
        float q = perp;
        for (const SpacerPtr& c : candidates) {
            const auto position = c->positionOfArea(side.getAreaId());
            const float sign = position && leadingSide(*position) == leadingSide(side.getPosition()) ? 1.0f : -1.0f;
            AdaptedTranslation share(sign * perp / n, translation.getSnapLines());
            adaptTranslation(*c, share);
            const float back = n * sign * share.getTranslation();
            if (std::fabs(back) < std::fabs(q))
                q = back;
        }
        r = vertical ? q * ratio : q / ratio;
    }
    translation.setTranslation(r);
}

data::TranslateSpacerResult LayoutSpacerController::translateSpacer(float distance)
{
    if (!myDragState.spacer)
        throw tessel::internal::InvalidArgument("Please initialize the translation");
    SpacerInternal& spacer = *myDragState.spacer;
    const SpacerSnapshot before = getSpacerMap(true);
    AdaptedTranslation working(distance, {});
    adaptTranslation(spacer, working);
    if (working.getTranslation() != 0.0f) {
        const float t = working.getTranslation();
        const float t2 = myDragState.snappedTo ? t + myDragState.translationOffset : t;
        const bool vertical = spacer.getAxis() == Axis::VERTICAL;
        const float radius = vertical ? myDetection.getVerticalSnappingRadius() : myDetection.getHorizontalSnappingRadius();
        const auto& f = spacer.getVisibleframe();
        const float start = vertical ? f.getLeft() : f.getTop();
        const float end = vertical ? f.getRight() : f.getBottom();
        const float from = start + t2 - radius;
        const float to = end + t2 + radius;
        std::optional<float> unlimited;
        if (myDragState.snappedTo) {
            if (isSnapLineInRange(spacer, *myDragState.snappedTo, from, to)) {
                myDragState.translationOffset += t;
                working = AdaptedTranslation(0.0f, {*myDragState.snappedTo});
            } else {
                myDragState.translationOffset = 0.0f;
                myDragState.snappedTo.reset();
                working = AdaptedTranslation(t2, {});
                unlimited = t2;
            }
        } else {
            for (const data::SnapLine& line : mySnapLines)
                if (line.getAxis() == spacer.getAxis() && isSnapLineInRange(spacer, line, from, to)) {
                    myDragState.translationOffset += t;
                    working = AdaptedTranslation(line.getValue() - start, {line});
                    unlimited = line.getValue() - start;
                    break;
                }
        }
        // A snapped or released move is limited again, so that no area falls
        // below its minimum size; a snap the limits cut short is given up.
        if (unlimited) {
            resetMovedFlags();
            AdaptedTranslation limited(*unlimited, working.getSnapLines());
            adaptTranslation(spacer, limited);
            if (limited.getTranslation() != *unlimited && !limited.getSnapLines().empty()) {
                myDragState.translationOffset = 0.0f;
                limited = AdaptedTranslation(limited.getTranslation(), {});
            }
            working = limited;
        }
    }
    resetMovedFlags();
    if (working.getSnapLines().empty())
        myDragState.snappedTo.reset();
    else
        myDragState.snappedTo = working.getSnapLines().front();
    const float t = working.getTranslation();
    if (t == 0.0f)
        return data::TranslateSpacerResult({}, working.getSnapLines());
    AreaSnapshot changes;
    const ResizePropagation propagation(*this);
    ResizePropagation::translate(spacer, t);
    for (const auto& prior : propagation.resizeAdjacentNodes(spacer, t)) {
        const std::string& id = prior.first;
        if (std::none_of(changes.begin(), changes.end(), [&](const auto& e) { return e.first == id; }))
            changes.emplace_back(id, prior.second);
    }
    spacer.setMovedInTranslation(true);
    const std::vector<node::edges::EdgeOfLayoutNode> sides = spacer.getEdges();
    for (const auto& side : sides)
        if (propagation.hasFixedAspectRatio(side))
            propagation.propagateAspectRatio(side, spacer, AdaptedTranslation(t, working.getSnapLines()), changes);
    const auto spacerEvents = spacerChanges(mySpacers, before);
    std::vector<LayoutNode*> changed;
    for (LayoutNode* n : myNodeController.root().collect(true, true))
        if (std::any_of(changes.begin(), changes.end(), [&](const auto& e) { return e.first == n->getId(); }))
            changed.push_back(n);
    std::vector<data::LayoutChangedEvent> events;
    for (auto& e : areaChanges(changed, changes))
        if (e.getState() == data::LayoutAreaState::CHANGED)
            events.push_back(std::move(e));
    events.insert(events.end(), spacerEvents.begin(), spacerEvents.end());
    resetMovedFlags();
    return data::TranslateSpacerResult(std::move(events), working.getSnapLines());
}

} // namespace tessel::layout::composition::internal
