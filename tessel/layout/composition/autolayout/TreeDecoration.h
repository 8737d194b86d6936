#pragma once

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition {

// The two decoration steps of finishing a composed page tree.
class TESSEL_EXPORT TreeDecoration
{
public:
    // Places the description's headlines and captions into the tree (text
    // boxes are composed like photos).
    static void placeTexts(const node::LayoutNodePtr& root, const data::LayoutDescription& description);
    // The finishing of the layout type: crooked placement or masks of the
    // pictures; the default, salon and elegant types change nothing here.
    static void decorate(const node::LayoutNodePtr& root, const data::LayoutDescription& description);
};

} // namespace tessel::layout::composition
