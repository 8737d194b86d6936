#pragma once

#include <vector>

#include "geometry/Rect.h"
#include "layout/composition/data/SnapLine.h"
#include "layout/editing/controller/LayoutNodeController.h"

namespace tessel::layout::composition::internal {

// The coordinates a dragged spacer can lock onto: the sides of the areas and
// the places where a side would lie if another area were put next to it with
// the layout's spacing.
class TESSEL_EXPORT LayoutSnappingController
{
public:
    explicit LayoutSnappingController(const LayoutNodeController& nodeController);

    const geometry::Rect& getBounds() const { return myBounds; }
    // Computed anew at every call: side lines in the order of the sorted
    // sides, then the spacing lines that joined none of them.
    std::vector<data::SnapLine> getSnapLines(data::Axis axis) const;

private:
    const LayoutNodeController& myNodeController;
    geometry::Rect myBounds;
};

} // namespace tessel::layout::composition::internal
