#pragma once

#include <vector>

#include "layout/editing/graph/Graph.h"

namespace tessel::layout::composition::internal {

// Links the sides of the areas of one layout node that face each other
// across a gap (or an overlap), with the signed gap as value: positive when
// the areas are apart. Made for one use: built once, then read.
class TESSEL_EXPORT LayoutGraph
{
public:
    using Side = node::edges::EdgeOfLayoutNode;

    util::Graph& getGraph() { return myGraph; }
    const util::Graph& getGraph() const { return myGraph; }

    // Links the direct children of root (placeholders left out), and with
    // connectToRoot also every free side to the same side of the root.
    void build(composition::node::LayoutNode& root, bool connectToRoot);
    // Links every facing pair of sides along the axis that no other side lies between.
    void connect(const std::vector<Side>& sides, data::Axis axis);
    // The links between areas rotated by at most one degree either way.
    std::vector<util::Graph::GraphEdge> straightEdges() const;

    // Whether some side of sides other than u and v lies between them and
    // covers their common extent.
    static bool isBlocked(const std::vector<Side>& sides, const Side& u, const Side& v);

private:
    void connectToRoot(composition::node::LayoutNode& root, const std::vector<node::edges::BoxPtr>& boxes,
                       const std::vector<Side>& sides, data::EdgePosition position);

    util::Graph myGraph;
};

} // namespace tessel::layout::composition::internal
