#pragma once

#include <vector>

#include "layout/composition/bric/BricResult.h"
#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNodeMapper.h"

namespace tessel::layout::composition {

// Turns composition results into finished layouts: map to a page tree, place
// the texts, run the modifier chain, apply the layout type, convert.
class TESSEL_EXPORT LayoutFinishing
{
public:
    // The single best composition of the description, with room made for its headlines.
    static bric::BricResult composeWithBric(const data::LayoutDescription& description);

    static data::AutoLayoutPtr finishLayout(const bric::BricResult& result, const data::LayoutDescription& description,
                                            const node::LayoutNodeMapper& mapper);
    // The same steps, each for the whole list before the next.
    static std::vector<data::AutoLayoutPtr> finishLayouts(const std::vector<bric::BricResult>& results,
                                                          const data::LayoutDescription& description);
};

} // namespace tessel::layout::composition
