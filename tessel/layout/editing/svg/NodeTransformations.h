#pragma once

#include "TesselExport.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::svg {

// Takes the area transformations of the masks in a node's subtree out of the
// rectangles (revert) or puts them back (apply). Each runs only when the
// node's flag says the other state holds, so calls alternate safely.
TESSEL_EXPORT void revertTransformations(node::LayoutNode& node);
TESSEL_EXPORT void applyTransformations(node::LayoutNode& node);

} // namespace tessel::layout::composition::svg
