#pragma once

#include <vector>

#include "layout/composition/data/LayoutConfiguration.h"
#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/edges/EdgeOfLayoutNode.h"

namespace tessel::layout::composition::internal {

// What the connector, the whitespace detection and the support check read
// of the editable model of one page.
class TESSEL_EXPORT LayoutNodeControllerAbstract
{
public:
    virtual ~LayoutNodeControllerAbstract();
    virtual composition::node::LayoutNode& root() const = 0;
    virtual const data::LayoutConfiguration& configuration() const = 0;
    // The area nodes: nested layouts opened, groups whole.
    virtual std::vector<composition::node::LayoutNode*> nodes() const = 0;
    // The top and bottom sides, and the left and right sides, of every area node.
    virtual std::vector<node::edges::EdgeOfLayoutNode> horizontalEdges() const = 0;
    virtual std::vector<node::edges::EdgeOfLayoutNode> verticalEdges() const = 0;
};

} // namespace tessel::layout::composition::internal
