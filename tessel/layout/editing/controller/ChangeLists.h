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

namespace tessel::layout::composition::internal {

// Snapshots taken before an edit, id to value, in insertion order.
using AreaSnapshot = std::vector<std::pair<std::string, data::LayoutAreaPtr>>;
using SpacerSnapshot = std::vector<std::pair<std::string, std::shared_ptr<const data::Spacer>>>;

// The area type of a node type: IMAGE, TEXT, IMAGE_CAPTION, HEADLINE and
// PLACEHOLDER map to their kinds, everything else to UNKNOWN.
TESSEL_EXPORT data::LayoutAreaType areaTypeOf(composition::node::NodeType type);

// For each node in order: ADDED without a snapshot entry of its id, CHANGED
// when its area differs from the entry; never DELETED.
TESSEL_EXPORT std::vector<data::LayoutChangedEvent>
areaChanges(const std::vector<composition::node::LayoutNode*>& nodes, const AreaSnapshot& before);

// ADDED and CHANGED spacers in the current order, then DELETED ones in snapshot order.
TESSEL_EXPORT std::vector<data::LayoutChangedEvent>
spacerChanges(const std::vector<std::shared_ptr<node::spacer::SpacerInternal>>& spacers, const SpacerSnapshot& before);

} // namespace tessel::layout::composition::internal
