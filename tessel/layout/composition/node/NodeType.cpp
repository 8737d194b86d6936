#include "layout/composition/node/NodeType.h"

#include "layout/composition/data/EmptyItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/TextItem.h"

namespace tessel::layout::composition::node {

std::string toString(NodeType type)
{
    static const char* names[] = {"IMAGE", "TEXT", "LAYOUT", "IMAGE_CAPTION", "HEADLINE", "GROUP", "PLACEHOLDER", "UNKNOWN"};
    return names[static_cast<int>(type)];
}

NodeType toNodeType(const data::LayoutItem* item)
{
    if (dynamic_cast<const item::ImageItem*>(item))
        return NodeType::IMAGE;
    if (dynamic_cast<const item::TextItem*>(item))
        return NodeType::TEXT;
    if (dynamic_cast<const item::ImageCaptionItem*>(item))
        return NodeType::IMAGE_CAPTION;
    if (dynamic_cast<const item::EmptyItem*>(item))
        return NodeType::PLACEHOLDER;
    return NodeType::UNKNOWN;
}

} // namespace tessel::layout::composition::node
