#pragma once

#include <string>

#include "TesselExport.h"
#include "layout/composition/data/LayoutItem.h"

namespace tessel::layout::composition::node {

// The kinds of nodes of an editable layout tree.
enum class NodeType { IMAGE, TEXT, LAYOUT, IMAGE_CAPTION, HEADLINE, GROUP, PLACEHOLDER, UNKNOWN };

TESSEL_EXPORT std::string toString(NodeType type);
// IMAGE, TEXT, IMAGE_CAPTION and PLACEHOLDER for the matching item kinds; UNKNOWN for anything else or nothing.
TESSEL_EXPORT NodeType toNodeType(const data::LayoutItem* item);

} // namespace tessel::layout::composition::node
