#include "layout/editing/text/ImageCaptionPositioner.h"

#include "base/InvalidArgument.h"

namespace tessel::layout::composition::internal::node::text {

using composition::node::LayoutNode;
using data::ImageCaptionPosition;

void ImageCaptionPositioner::placeCaption(LayoutNode& image, LayoutNode& caption, ImageCaptionPosition position,
                                          float h, float s) const
{
    const LayoutNode* group = image.getParent();
    if (!group)
        throw tessel::internal::InvalidArgument("Required value was null.");
    const int32_t z = caption.getParent() ? caption.getParent()->getZIndex() : 0;
    switch (position) {
    case ImageCaptionPosition::ABOVE:
        caption.setY(group->getY());
        caption.setHeight(h);
        image.setY(caption.getY() + caption.getHeight() + s);
        image.setHeight(group->getY() + group->getHeight() - image.getY());
        caption.setZIndex(z);
        break;
    case ImageCaptionPosition::BELOW:
        image.setY(group->getY());
        image.setHeight(group->getHeight() - s - h);
        caption.setY(group->getY() + group->getHeight() - h);
        caption.setHeight(h);
        caption.setZIndex(z);
        break;
    case ImageCaptionPosition::OVERLAY_TOP:
        image.setY(group->getY());
        image.setHeight(group->getHeight());
        caption.setY(group->getY());
        caption.setHeight(h);
        caption.setZIndex(z + 1);
        break;
    case ImageCaptionPosition::OVERLAY_BOTTOM:
        image.setY(group->getY());
        image.setHeight(group->getHeight());
        caption.setY(group->getY() + group->getHeight() - h);
        caption.setHeight(h);
        caption.setZIndex(z + 1);
        break;
    }
}

} // namespace tessel::layout::composition::internal::node::text
