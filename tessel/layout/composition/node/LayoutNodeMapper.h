#pragma once

#include "layout/composition/bric/BricResult.h"
#include "layout/composition/data/LayoutConfiguration.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::node {

// Turns one composition result into an editable layout tree: the page with
// one area per placed item, in page coordinates.
class TESSEL_EXPORT LayoutNodeMapper
{
public:
    // Fails when the result's root is not a root.
    LayoutNodePtr map(const data::LayoutConfiguration& configuration, const bric::BricResult& result) const;
};

} // namespace tessel::layout::composition::node
