#include "layout/composition/autolayout/LayoutChangeUtil.h"

#include "layout/editing/controller/ChangeLists.h"

namespace tessel::layout::composition::data {

const LayoutChangeUtil& LayoutChangeUtil::instance()
{
    static const LayoutChangeUtil util;
    return util;
}

std::vector<LayoutChangedEvent> LayoutChangeUtil::createLayoutChangedEvents(const std::vector<node::LayoutNode*>& nodes,
                                                                            const Areas& oldAreas) const
{
    return internal::areaChanges(nodes, oldAreas);
}

std::vector<LayoutChangedEvent> LayoutChangeUtil::createSpacerChangedEvents(
    const std::vector<std::shared_ptr<internal::node::spacer::SpacerInternal>>& spacerNodes,
    const Spacers& oldSpacers) const
{
    return internal::spacerChanges(spacerNodes, oldSpacers);
}

LayoutAreaType LayoutChangeUtil::toLayoutAreaType(node::NodeType type)
{
    switch (type) {
    case node::NodeType::IMAGE: return LayoutAreaType::IMAGE_AREA;
    case node::NodeType::TEXT: return LayoutAreaType::TEXT_AREA;
    case node::NodeType::IMAGE_CAPTION: return LayoutAreaType::IMAGE_CAPTION;
    case node::NodeType::HEADLINE: return LayoutAreaType::HEADLINE;
    case node::NodeType::PLACEHOLDER: return LayoutAreaType::PLACEHOLDER;
    default: return LayoutAreaType::UNKNOWN;
    }
}

} // namespace tessel::layout::composition::data
