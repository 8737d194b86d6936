#pragma once

#include "cropping/Transformation.h"
#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::item {
class ImageItem;
}

namespace tessel::layout::composition::modifier {

// Gives every picture node the crop of its photo: scaled to fill the area,
// centred, or placed over faces and salient content when the configuration
// asks for content-aware cropping and the photo has vision data.
class TESSEL_EXPORT ImageTransformer : public Modifier
{
public:
    // Pictures without an item keep their crop; cropper failures pass through.
    void modify(node::LayoutNode& root, const data::LayoutDescription& description) const override;

    // The centred crop of the item's photo in the node.
    static crop::data::Transformation centerCrop(const node::LayoutNode& node, const item::ImageItem& item);

    bool equals(const Modifier& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override { return "ImageTransformer()"; }
};

} // namespace tessel::layout::composition::modifier
