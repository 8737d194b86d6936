#include "layout/editing/spacer/ResizePropagation.h"

#include <algorithm>
#include <cmath>

#include "base/TypeCast.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/LayoutItemId.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/nodedecoration/LayoutNodeDecorator.h"
#include "layout/editing/svg/NodeTransformations.h"
#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using data::Axis;
using data::EdgePosition;
using node::edges::EdgeOfLayoutNode;
using node::edges::ResizeChanges;
using node::spacer::SpacerInternal;
using node::spacer::SpacerPtr;

namespace {

bool leading(EdgePosition p)
{
    return p == EdgePosition::TOP || p == EdgePosition::LEFT;
}

Axis other(Axis axis)
{
    return axis == Axis::HORIZONTAL ? Axis::VERTICAL : Axis::HORIZONTAL;
}

void record(AreaSnapshot& changes, const std::string& id, data::LayoutAreaPtr area)
{
    const bool present =
        std::any_of(changes.begin(), changes.end(), [&](const auto& entry) { return entry.first == id; });
    if (!present)
        changes.emplace_back(id, std::move(area));
}

const data::LayoutItemConstraints* constraintsOf(const data::LayoutDescription& description, const std::string& id)
{
    const data::LayoutItemId itemId(id);
    for (const auto& [key, constraints] : description.getItems()->getConstraints())
        if (key == itemId)
            return constraints.get();
    return nullptr;
}

} // namespace

void ResizePropagation::translate(SpacerInternal& spacer, float t)
{
    auto& f = spacer.getVisibleframe();
    const bool horizontal = spacer.getAxis() == Axis::HORIZONTAL;
    for (SpacerInternal* c : spacer.getCrossingSpacers()) {
        auto& g = c->getVisibleframe();
        const float fStart = horizontal ? f.getTop() : f.getLeft();
        const float fEnd = horizontal ? f.getBottom() : f.getRight();
        const float gStart = horizontal ? g.getTop() : g.getLeft();
        const float gEnd = horizontal ? g.getBottom() : g.getRight();
        if (fStart > gStart && gEnd > fEnd)
            continue;
        if (gStart > fStart) {
            if (horizontal) {
                g.setTop(g.getTop() + t);
                g.setHeight(g.getHeight() - t);
            } else {
                g.setLeft(g.getLeft() + t);
                g.setWidth(g.getWidth() - t);
            }
        } else if (horizontal) {
            g.setHeight(g.getHeight() + t);
        } else {
            g.setWidth(g.getWidth() + t);
        }
    }
    if (horizontal)
        f.setTop(f.getTop() + t);
    else
        f.setLeft(f.getLeft() + t);
}

AreaSnapshot ResizePropagation::resizeAdjacentNodes(SpacerInternal& spacer, float t) const
{
    AreaSnapshot prior;
    for (const EdgeOfLayoutNode& side : spacer.getEdges())
        for (LayoutNode* n : side.node().collect(false, false)) {
            data::LayoutAreaPtr area = composition::AutoLayoutMapper::toLayoutArea(*n);
            auto it = std::find_if(prior.begin(), prior.end(), [&](const auto& e) { return e.first == n->getId(); });
            if (it != prior.end())
                it->second = area;
            else
                prior.emplace_back(n->getId(), area);
        }
    std::vector<EdgeOfLayoutNode> resized;
    for (const EdgeOfLayoutNode& side : spacer.getEdges())
        if (!side.node().isInGroup())
            resized.push_back(side);
    const Axis along = other(spacer.getAxis());
    for (const EdgeOfLayoutNode& side : resized) {
        const ResizeChanges changes = leading(side.getPosition()) ? ResizeChanges{t, 0.0f} : ResizeChanges{0.0f, t};
        side.getBox()->resize(along, changes);
    }
    const auto& description = myController.getNodeController().getDescription();
    const modifier::ImageTransformer crops;
    for (const EdgeOfLayoutNode& side : resized)
        crops.modify(side.node(), description);
    for (const EdgeOfLayoutNode& side : resized) {
        LayoutNode& n = side.node();
        svg::revertTransformations(n);
        const auto mask = n.getMask();
        if (!mask)
            continue;
        if (const auto* skewed = dynamic_cast<const SVGMaskType::SkewedEdges*>(mask->getMaskType().get()))
            LayoutNodeDecorator().skew(n, skewed->getTop(), skewed->getRight(), skewed->getBottom(), skewed->getLeft());
        else if (const auto* rounded = dynamic_cast<const SVGMaskType::RoundedCorners*>(mask->getMaskType().get()))
            LayoutNodeDecorator().roundCorners(n, rounded->getTopLeft(), rounded->getTopRight(),
                                               rounded->getBottomRight(), rounded->getBottomLeft());
        n.setTransformationsApplied(true);
    }
    return prior;
}

void ResizePropagation::moveSpacer(SpacerInternal& spacer, const AdaptedTranslation& translation,
                                   AreaSnapshot& changes) const
{
    const float t = translation.getTranslation();
    const AreaSnapshot prior = resizeAdjacentNodes(spacer, t);
    translate(spacer, t);
    spacer.setMovedInTranslation(true);
    for (const auto& [id, area] : prior)
        record(changes, id, area);
}

bool ResizePropagation::hasFixedAspectRatio(const EdgeOfLayoutNode& edge) const
{
    const auto* constraints = constraintsOf(myController.getNodeController().getDescription(), edge.getAreaId());
    return constraints && constraints->isFixedAspectRatio();
}

void ResizePropagation::propagateAspectRatio(const EdgeOfLayoutNode& edge, SpacerInternal& spacer,
                                             const AdaptedTranslation& translation, AreaSnapshot& changes) const
{
    const auto& description = myController.getNodeController().getDescription();
    const auto& configuration = description.getConfiguration();
    const float t = translation.getTranslation();
    const float s = spacer.getAxis() == Axis::HORIZONTAL ? configuration.getHorizontalSpacing()
                                                         : configuration.getVerticalSpacing();
    const float tol = (std::isnan(s) ? s : std::max(s, 0.0f)) + 1.0f;
    std::vector<SpacerPtr> aligned;
    for (const SpacerPtr& candidate : myController.getSpacers(true)) {
        const auto& crossing = spacer.getCrossingSpacers();
        if (!candidate->isMovedInTranslation() && candidate->getId() != spacer.getId() &&
            candidate->getAxis() == spacer.getAxis() &&
            std::find(crossing.begin(), crossing.end(), candidate.get()) == crossing.end() &&
            candidate->isAlignedWith(spacer, tol))
            aligned.push_back(candidate);
    }
    const std::string& areaId = edge.getAreaId();
    float ratio = edge.node().getWidth() / edge.node().getHeight();
    for (const auto& [id, area] : changes)
        if (id == areaId) {
            ratio = area->width() / area->height();
            break;
        }
    const auto* constraints = constraintsOf(description, areaId);
    if (constraints && constraints->isFixedAspectRatio())
        for (const auto& item : description.getItems()->getItems())
            if (item->getId().getValue() == areaId) {
                const auto* image = dynamic_cast<const item::ImageItem*>(item.get());
                if (!image)
                    throw tessel::internal::TypeCast("The item " + areaId + " with a fixed aspect ratio is not an image.");
                ratio = image->getOriginalWidth() / image->getOriginalHeight();
                break;
            }
    const float perp = spacer.getAxis() == Axis::HORIZONTAL ? t * ratio : t / ratio;
    const Axis otherAxis = other(spacer.getAxis());
    auto perpendicular = [&](bool includeSurrounding) {
        std::vector<SpacerPtr> result;
        for (const SpacerPtr& k : myController.getSpacersOfArea(areaId, includeSurrounding))
            if (k->getAxis() == otherAxis && !k->isMovedInTranslation())
                result.push_back(k);
        return result;
    };
    std::vector<SpacerPtr> spacers = perpendicular(false);
    if (spacers.empty())
        spacers = perpendicular(true);
    const bool edgeLeading = leading(edge.getPosition());
    if (!spacers.empty()) {
        const float n = static_cast<float>(spacers.size());
        for (const SpacerPtr& k : spacers) {
            const auto side = k->positionOfArea(areaId);
            const bool same = side && leading(*side) == edgeLeading;
            const AdaptedTranslation share(same ? perp / n : -perp / n, translation.getSnapLines());
            moveSpacer(*k, share, changes);
            const std::vector<EdgeOfLayoutNode> kEdges = k->getEdges();
            for (const EdgeOfLayoutNode& e : kEdges)
                if (hasFixedAspectRatio(e) && e.getAreaId() != areaId)
                    propagateAspectRatio(e, *k, share, changes);
        }
    } else {
        const bool acrossTopBottom = edge.getPosition() == EdgePosition::TOP || edge.getPosition() == EdgePosition::BOTTOM;
        const EdgePosition first = acrossTopBottom ? EdgePosition::LEFT : EdgePosition::TOP;
        const EdgePosition second = acrossTopBottom ? EdgePosition::RIGHT : EdgePosition::BOTTOM;
        for (EdgePosition p : {first, second}) {
            const EdgeOfLayoutNode sideOf = edge.getBox()->sideAt(p);
            const float share = leading(p) == edgeLeading ? perp / 2.0f : -perp / 2.0f;
            record(changes, sideOf.getAreaId(), composition::AutoLayoutMapper::toLayoutArea(sideOf.node()));
            const ResizeChanges resize = leading(p) ? ResizeChanges{share, 0.0f} : ResizeChanges{0.0f, share};
            const Axis sideAxis = (p == EdgePosition::LEFT || p == EdgePosition::RIGHT) ? Axis::VERTICAL : Axis::HORIZONTAL;
            sideOf.getBox()->resize(other(sideAxis), resize);
        }
    }
    for (const SpacerPtr& a : aligned)
        if (!a->isMovedInTranslation())
            moveSpacer(*a, translation, changes);
    spacer.updateVisibleFrame();
}

} // namespace tessel::layout::composition::internal
