#include "layout/composition/data/ImageCaptionItem.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

ImageCaptionItem::ImageCaptionItem(data::LayoutItemId id, data::LayoutItemId referenceId, data::ImageCaptionPosition position, float height) : myId(std::move(id)), myReferenceId(std::move(referenceId)), myPosition(position), myHeight(height)
{
}

bool ImageCaptionItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const ImageCaptionItem*>(&other);
    return o && o->myId == myId && o->myReferenceId == myReferenceId && o->myPosition == myPosition;
}

int32_t ImageCaptionItem::hashCode() const
{
    return combine(combine(myId.hashCode(), myReferenceId.hashCode()), static_cast<int32_t>(myPosition));
}

std::string ImageCaptionItem::toString() const
{
    return "ImageCaptionItem(id=" + myId.toString() + ", referenceId=" + myReferenceId.toString() + ", position=" + data::toString(myPosition) + ")";
}

} // namespace tessel::layout::composition::item
