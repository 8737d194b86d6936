#include "data/media/VisionedMediaItemImpl.h"

#include <typeinfo>

#include "data/vision/VisionDescriptorsImpl.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

bool VisionedMediaItemImpl::sameAs(const VisionedMediaItemImpl& other) const
{
    return this == &other || (myMediaItem->equals(*other.myMediaItem) && myDescriptors->equals(*other.myDescriptors));
}

bool VisionedMediaItemImpl::equals(const MediaItem& other) const
{
    const auto* visioned = dynamic_cast<const VisionedMediaItemImpl*>(&other);
    return visioned && typeid(*visioned) == typeid(VisionedMediaItemImpl) && sameAs(*visioned);
}

bool VisionedMediaItemImpl::equals(const VisionDescriptors& other) const
{
    const auto* visioned = dynamic_cast<const VisionedMediaItemImpl*>(&other);
    return visioned && typeid(*visioned) == typeid(VisionedMediaItemImpl) && sameAs(*visioned);
}

int32_t VisionedMediaItemImpl::hashCode() const
{
    return util::internal::combine(myMediaItem->hashCode(), myDescriptors->hashCode());
}

std::string VisionedMediaItemImpl::toString() const
{
    using util::internal::doubleText;
    return "VisionedMediaItem(id=" + id().toString() + ", timestamp=" + std::to_string(timestamp())
        + ", width=" + std::to_string(width()) + ", height=" + std::to_string(height())
        + ", coordinate=" + (coordinate() ? coordinate()->toString() : "null")
        + ", screenshot=" + (screenshot() ? "true" : "false") + ", rating=" + std::to_string(rating())
        + ", favorite=" + (favorite() ? "true" : "false")
        + ", digitalZoomRatio=" + (digitalZoomRatio() ? doubleText(*digitalZoomRatio()) : "null") + ", "
        + VisionDescriptorsImpl::fieldsText(*this, true) + ")";
}

} // namespace tessel::data
