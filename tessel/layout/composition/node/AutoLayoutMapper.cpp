#include "layout/composition/node/AutoLayoutMapper.h"

#include "base/InvalidArgument.h"
#include "layout/composition/data/Headline.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/ImageCaption.h"
#include "layout/composition/data/LayoutAreaImpl.h"
#include "layout/composition/data/NoAreaReferenceException.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/composition/data/TextArea.h"

namespace tessel::layout::composition {

using data::LayoutAreaPtr;
using node::LayoutNode;
using node::LayoutNodePtr;
using node::NodeType;

namespace {

LayoutNodePtr nodeOf(const data::LayoutArea& area, NodeType type, std::optional<std::string> reference)
{
    return std::make_shared<LayoutNode>(area.id(), type, area.width(), area.height(), area.x(), area.y(),
                                        area.zIndex(), area.rotation(), std::move(reference), true);
}

LayoutNodePtr convertPlain(const AutoLayoutMapper& mapper, const data::LayoutArea& area)
{
    if (auto* nested = dynamic_cast<const data::AutoLayout*>(&area))
        return mapper.toLayoutNode(*nested);
    if (auto* image = dynamic_cast<const data::ImageArea*>(&area)) {
        auto n = nodeOf(area, NodeType::IMAGE, image->mediaId());
        n->setTransformation(image->transformation());
        n->setMask(image->mask());
        return n;
    }
    if (dynamic_cast<const data::TextArea*>(&area))
        return nodeOf(area, NodeType::TEXT, std::nullopt);
    if (dynamic_cast<const data::Placeholder*>(&area))
        return nodeOf(area, NodeType::PLACEHOLDER, std::nullopt);
    if (dynamic_cast<const data::Headline*>(&area))
        return nodeOf(area, NodeType::HEADLINE, std::nullopt);
    return nodeOf(area, NodeType::UNKNOWN, std::nullopt);
}

LayoutNodePtr owningPointer(const LayoutNode& node)
{
    for (const auto& c : node.getParent()->getChildren())
        if (c.get() == &node)
            return c;
    return nullptr;
}

// The children with groups dissolved, recursively; nested layouts stay whole.
void dissolveGroups(const LayoutNode& node, std::vector<const LayoutNode*>& out)
{
    for (const auto& c : node.getChildren()) {
        if (c->getType() == NodeType::GROUP && !c->isLeaf())
            dissolveGroups(*c, out);
        else
            out.push_back(c.get());
    }
}

} // namespace

LayoutNodePtr AutoLayoutMapper::toLayoutNode(const data::AutoLayout& layout) const
{
    auto root = std::make_shared<LayoutNode>(layout.id(), NodeType::LAYOUT, layout.width(), layout.height(),
                                             layout.x(), layout.y(), 0, layout.rotation(), std::nullopt,
                                             layout.constraintsComplied());
    std::vector<const data::ImageCaption*> captions;
    for (const auto& area : layout.elements()) {
        if (!area)
            continue;
        if (dynamic_cast<const data::LayoutReference*>(area.get())) {
            if (auto* caption = dynamic_cast<const data::ImageCaption*>(area.get()))
                captions.push_back(caption);
            continue;
        }
        root->insert(convertPlain(*this, *area));
    }
    for (const auto* caption : captions) {
        auto captionNode = nodeOf(*caption, NodeType::IMAGE_CAPTION, std::nullopt);
        LayoutNode* image = root->findById(caption->referenceId());
        if (!image)
            throw tessel::internal::InvalidArgument("Can't find the image of the referenced caption with id " +
                                                    caption->id() + " ");
        float top = image->getY();
        float height = image->getHeight();
        switch (LayoutNode::positionOf(*image, *captionNode)) {
        case data::ImageCaptionPosition::BELOW:
            height = captionNode->getY() + captionNode->getHeight() - top;
            break;
        case data::ImageCaptionPosition::ABOVE:
            height = top + height - captionNode->getY();
            top = captionNode->getY();
            break;
        default:
            break;
        }
        auto group = std::make_shared<LayoutNode>(image->getId() + "_group", NodeType::GROUP, image->getWidth(),
                                                  height, image->getX(), top, 0, 0.0f, std::nullopt, true);
        LayoutNodePtr imageNode = owningPointer(*image);
        image->getParent()->replaceChild(*image, group);
        group->insert(imageNode);
        group->insert(captionNode);
    }
    return root;
}

data::AutoLayoutPtr AutoLayoutMapper::toAutoLayout(const LayoutNode& node) const
{
    std::vector<const LayoutNode*> flat;
    if (node.isLeaf())
        flat.push_back(&node);
    else
        dissolveGroups(node, flat);
    std::vector<LayoutAreaPtr> areas;
    areas.reserve(flat.size());
    for (const LayoutNode* n : flat)
        areas.push_back(toLayoutArea(*n));
    return std::make_shared<data::AutoLayout>(node.getId(), std::move(areas), node.getColor(), node.getX(),
                                              node.getY(), node.getWidth(), node.getHeight(), node.getZIndex(),
                                              node.getRotation(), node.isConstraintsComplied());
}

LayoutAreaPtr AutoLayoutMapper::toLayoutArea(const LayoutNode& n)
{
    const float x = n.getX(), y = n.getY(), w = n.getWidth(), h = n.getHeight(), r = n.getRotation();
    const int32_t z = n.getZIndex();
    const bool complied = n.isConstraintsComplied();
    switch (n.getType()) {
    case NodeType::IMAGE:
        return std::make_shared<data::ImageArea>(n.getId(), n.getMediaId().value_or(n.getId()), n.getTransformation(),
                                                 n.getMask(), x, y, w, h, z, r, complied);
    case NodeType::TEXT:
        return std::make_shared<data::TextArea>(n.getId(), "", std::nullopt, std::nullopt, std::nullopt, x, y, w, h, z,
                                                r, complied);
    case NodeType::LAYOUT: {
        std::vector<const LayoutNode*> flat;
        dissolveGroups(n, flat);
        std::vector<LayoutAreaPtr> areas;
        for (const LayoutNode* c : flat)
            areas.push_back(toLayoutArea(*c));
        return std::make_shared<data::AutoLayout>(n.getId(), std::move(areas), std::nullopt, x, y, w, h, z, r,
                                                  complied);
    }
    case NodeType::IMAGE_CAPTION: {
        const LayoutNode* group = n.getParent();
        if (!group || group->getType() != NodeType::GROUP || group->getChildren().size() != 2)
            throw data::NoAreaReferenceException(n.getId());
        const LayoutNode& image =
            group->getChildren()[0].get() == &n ? *group->getChildren()[1] : *group->getChildren()[0];
        return std::make_shared<data::ImageCaption>(n.getId(), image.getId(), LayoutNode::positionOf(image, n), "",
                                                    std::nullopt, std::nullopt, std::nullopt, x, y, w, h, z, r,
                                                    complied);
    }
    case NodeType::HEADLINE:
        return std::make_shared<data::Headline>(n.getId(), "", std::nullopt, std::nullopt, std::nullopt, x, y, w, h, z,
                                                r, complied);
    case NodeType::PLACEHOLDER:
        return std::make_shared<data::Placeholder>(n.getId(), x, y, w, h, r, z, complied);
    default:
        return std::make_shared<data::LayoutAreaImpl>(n.getId(), x, y, w, h, z, r, complied);
    }
}

} // namespace tessel::layout::composition
