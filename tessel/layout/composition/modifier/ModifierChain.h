#pragma once

#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::modifier {

// Corrects a freshly composed layout tree: the description's own modifiers in
// list order, then the picture crops, the safety padding (only when the
// configuration has one) and last the constraint marks.
TESSEL_EXPORT void applyModifiers(node::LayoutNode& layout, const data::LayoutDescription& description);

} // namespace tessel::layout::composition::modifier
