#include "layout/editing/controller/ChangeLists.h"

#include <algorithm>

#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/spacermodel/SpacerInternal.h"

namespace tessel::layout::composition::internal {

using data::LayoutAreaState;
using data::LayoutAreaType;
using data::LayoutChangedEvent;

namespace {

template <class Snapshot>
auto entryOf(const Snapshot& snapshot, const std::string& id)
{
    return std::find_if(snapshot.begin(), snapshot.end(), [&](const auto& entry) { return entry.first == id; });
}

} // namespace

LayoutAreaType areaTypeOf(composition::node::NodeType type)
{
    using composition::node::NodeType;
    switch (type) {
    case NodeType::IMAGE:
        return LayoutAreaType::IMAGE_AREA;
    case NodeType::TEXT:
        return LayoutAreaType::TEXT_AREA;
    case NodeType::IMAGE_CAPTION:
        return LayoutAreaType::IMAGE_CAPTION;
    case NodeType::HEADLINE:
        return LayoutAreaType::HEADLINE;
    case NodeType::PLACEHOLDER:
        return LayoutAreaType::PLACEHOLDER;
    default:
        return LayoutAreaType::UNKNOWN;
    }
}

std::vector<LayoutChangedEvent> areaChanges(const std::vector<composition::node::LayoutNode*>& nodes,
                                            const AreaSnapshot& before)
{
    std::vector<LayoutChangedEvent> events;
    for (const composition::node::LayoutNode* n : nodes) {
        data::LayoutAreaPtr current = composition::AutoLayoutMapper::toLayoutArea(*n);
        const auto it = entryOf(before, n->getId());
        if (it == before.end())
            events.emplace_back(nullptr, current, areaTypeOf(n->getType()), LayoutAreaState::ADDED);
        else if (!(it->second && it->second->equals(*current)))
            events.emplace_back(it->second, current, areaTypeOf(n->getType()), LayoutAreaState::CHANGED);
    }
    return events;
}

std::vector<LayoutChangedEvent> spacerChanges(const std::vector<std::shared_ptr<node::spacer::SpacerInternal>>& spacers,
                                              const SpacerSnapshot& before)
{
    std::vector<LayoutChangedEvent> events;
    for (const auto& spacer : spacers) {
        const auto it = entryOf(before, spacer->getId());
        const auto& frame = spacer->getVisibleframe();
        if (it != before.end()) {
            const data::Spacer& p = *it->second;
            if (p.x() == frame.getLeft() && p.y() == frame.getTop() && p.width() == frame.getWidth() &&
                p.height() == frame.getHeight() && p.isSurrounding() == spacer->isSurrounding() &&
                p.getConnections().size() == spacer->getEdges().size())
                continue;
        }
        auto current = std::make_shared<const data::Spacer>(spacer->toSpacer());
        if (it != before.end())
            events.emplace_back(it->second, current, LayoutAreaType::SPACER, LayoutAreaState::CHANGED);
        else
            events.emplace_back(nullptr, current, LayoutAreaType::SPACER, LayoutAreaState::ADDED);
    }
    for (const auto& entry : before) {
        const std::string& id = entry.first;
        const bool present = std::any_of(spacers.begin(), spacers.end(), [&](const auto& s) { return s->getId() == id; });
        if (!present)
            events.emplace_back(entry.second, nullptr, LayoutAreaType::SPACER, LayoutAreaState::DELETED);
    }
    return events;
}

} // namespace tessel::layout::composition::internal
