#include "layout/editing/scaling/LayoutNodeUtils.h"

#include "layout/composition/data/NoAreaReferenceException.h"

namespace tessel::layout::composition::internal::node {

using composition::node::LayoutNode;

const LayoutNodeUtils& LayoutNodeUtils::instance()
{
    static const LayoutNodeUtils utils;
    return utils;
}

LayoutNode& LayoutNodeUtils::referencedNode(const LayoutNode& node) const
{
    const LayoutNode* parent = node.getParent();
    if (parent && parent->getType() == composition::node::NodeType::GROUP && parent->getChildren().size() == 2)
        for (const auto& child : parent->getChildren())
            if (child->getId() != node.getId())
                return *child;
    throw data::NoAreaReferenceException(node.getId());
}

} // namespace tessel::layout::composition::internal::node
