#pragma once

#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::internal::node::text {

// Lays out a picture and its caption inside their group.
class TESSEL_EXPORT ImageCaptionPositioner
{
public:
    // The group is the image's parent; an image without one fails with InvalidArgument.
    void placeCaption(composition::node::LayoutNode& image, composition::node::LayoutNode& caption,
                      data::ImageCaptionPosition position, float captionHeight, float spacing) const;
    static data::ImageCaptionPosition positionOf(const composition::node::LayoutNode& image,
                                                 const composition::node::LayoutNode& caption)
    {
        return composition::node::LayoutNode::positionOf(image, caption);
    }
};

} // namespace tessel::layout::composition::internal::node::text
