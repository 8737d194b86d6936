#pragma once

#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::internal::node {

class TESSEL_EXPORT LayoutNodeUtils
{
public:
    static const LayoutNodeUtils& instance();
    // The other member of the node's group of two, such as the photo of a
    // caption; anything else fails with NoAreaReferenceException.
    composition::node::LayoutNode& referencedNode(const composition::node::LayoutNode& node) const;

private:
    LayoutNodeUtils() = default;
};

} // namespace tessel::layout::composition::internal::node
