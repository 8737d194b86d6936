#pragma once

#include <vector>

#include "layout/editing/connector/LayoutNodeControllerAbstract.h"
#include "layout/editing/graph/Graph.h"
#include "layout/editing/whitespace/Whitespace.h"

namespace tessel::layout::composition::internal {

// Turns the many overlapping free strips between the areas into a few large
// boxes that do not overlap.
class TESSEL_EXPORT WhitespaceDetection
{
public:
    WhitespaceDetection(const LayoutNodeControllerAbstract& owner, const util::Graph& graph);

    // The boxes to offer, largest first; the candidates are not changed.
    std::vector<node::whitespace::WhitespacePtr>
    calculateMaxBoxes(const std::vector<node::whitespace::WhitespacePtr>& candidates) const;

    static float area(const composition::node::LayoutNode& box);
    static bool intersects(const composition::node::LayoutNode& a, const composition::node::LayoutNode& b);
    static bool isMergeable(const node::whitespace::Whitespace& merged, const node::whitespace::Whitespace& box,
                            float hTolerance, float vTolerance);

private:
    const LayoutNodeControllerAbstract& myOwner;
    const util::Graph& myGraph;
};

} // namespace tessel::layout::composition::internal
