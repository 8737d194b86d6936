#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "layout/composition/data/LayoutChangedEvent.h"
#include "layout/composition/data/Spacer.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::internal::node::spacer {
class SpacerInternal;
}

namespace tessel::layout::composition::data {

// The change events of one edit: areas and spacers after the edit against
// the ones before, by identifier.
class TESSEL_EXPORT LayoutChangeUtil
{
public:
    using Areas = std::vector<std::pair<std::string, LayoutAreaPtr>>;
    using Spacers = std::vector<std::pair<std::string, std::shared_ptr<const Spacer>>>;

    static const LayoutChangeUtil& instance();

    // ADDED or CHANGED per node, in node order; vanished areas give no event here.
    std::vector<LayoutChangedEvent> createLayoutChangedEvents(const std::vector<node::LayoutNode*>& nodes,
                                                              const Areas& oldAreas) const;
    // ADDED or CHANGED spacers in order, then DELETED ones in the order of the old spacers.
    std::vector<LayoutChangedEvent> createSpacerChangedEvents(
        const std::vector<std::shared_ptr<internal::node::spacer::SpacerInternal>>& spacerNodes,
        const Spacers& oldSpacers) const;

    static LayoutAreaType toLayoutAreaType(node::NodeType type);
};

} // namespace tessel::layout::composition::data
