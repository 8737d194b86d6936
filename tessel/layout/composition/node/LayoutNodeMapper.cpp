#include "layout/composition/node/LayoutNodeMapper.h"

#include <unordered_map>

#include "base/InvalidState.h"
#include "layout/composition/data/EmptyItem.h"
#include "layout/composition/data/ImageItem.h"

namespace tessel::layout::composition::node {

LayoutNodePtr LayoutNodeMapper::map(const data::LayoutConfiguration& c, const bric::BricResult& result) const
{
    bric::BricNode& root = *result.getRoot();
    if (root.parent)
        throw tessel::internal::InvalidState(std::string("Can't map non-root BricNode to a Layout entity."));
    const auto& padding = c.getPadding();
    const auto& safety = c.getSafetyPadding();
    const auto& bleed = c.getBleedMargin();
    float offX = padding.getLeft(), offY = padding.getTop();
    if (padding.getLeft() <= safety.getLeft())
        offX = padding.getLeft() - (bleed.getLeft() + padding.getLeft());
    if (padding.getTop() <= safety.getTop())
        offY = padding.getTop() - (bleed.getTop() + padding.getTop());
    const geometry::Rect& canvas = c.getCanvas();
    const float shiftX = canvas.getLeft() + offX, shiftY = canvas.getTop() + offY;

    auto page = std::make_shared<LayoutNode>(c.getId(), NodeType::LAYOUT, canvas.getWidth(), canvas.getHeight(),
                                             canvas.getLeft(), canvas.getTop(), 0, 0.0f, std::nullopt,
                                             result.compliesHardContraints());
    std::vector<bric::BricNode*> leaves = bric::filterValidLeafs(root);
    const bool closeSeams =
        (c.getVerticalSpacing() == 0.0f || c.getHorizontalSpacing() == 0.0f) && leaves.size() > 1;
    std::unordered_map<const bric::BricNode*, int32_t> index;
    tree::indexLeaves(root, index);
    const float pageRight = canvas.getLeft() + canvas.getWidth();
    const float pageBottom = canvas.getTop() + canvas.getHeight();
    for (bric::BricNode* leaf : leaves) {
        const data::LayoutItem* item = leaf->value->getItem().get();
        if (auto* empty = dynamic_cast<const item::EmptyItem*>(item); empty && !empty->isVisible())
            continue;
        std::optional<std::string> mediaId;
        if (const item::ImageItem* image = leaf->value->getImageItem())
            mediaId = image->getMediaId().value();
        float x = leaf->x + shiftX, y = leaf->y + shiftY, width = leaf->width, height = leaf->height;
        if (closeSeams) {
            // Areas that do not reach the far page edge overlap their neighbour by one unit.
            const float right = x + width, bottom = y + height;
            if (!(pageRight - 1.0f <= right && right <= pageRight + 1.0f))
                width += 1.0f;
            if (!(pageBottom - 1.0f <= bottom && bottom <= pageBottom + 1.0f))
                height += 1.0f;
        }
        auto it = index.find(leaf);
        page->insert(std::make_shared<LayoutNode>(item->getId().getValue(), toNodeType(item), width, height, x, y,
                                                  it == index.end() ? 0 : it->second, 0.0f, mediaId, true));
    }
    return page;
}

} // namespace tessel::layout::composition::node
