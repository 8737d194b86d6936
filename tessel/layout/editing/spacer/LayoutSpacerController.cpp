#include "layout/editing/spacer/LayoutSpacerController.h"

#include <algorithm>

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
