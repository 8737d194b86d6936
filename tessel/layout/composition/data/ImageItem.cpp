#include "layout/composition/data/ImageItem.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "data/media/SaliencyRegionUtils.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

ImageItem::ImageItem(data::LayoutItemId id, tessel::data::MediaId mediaId,
                     std::shared_ptr<const tessel::data::VisionDescriptors> visionDescriptors, float originalWidth,
                     float originalHeight)
    : myId(std::move(id)), myMediaId(std::move(mediaId)), myVisionDescriptors(std::move(visionDescriptors)),
      myOriginalWidth(originalWidth), myOriginalHeight(originalHeight)
{
    if (!(std::isfinite(originalWidth) && std::isfinite(originalHeight) && originalWidth > 0.0f &&
          originalHeight > 0.0f))
        throw tessel::internal::InvalidArgument("The image size must be positive and finite but was " +
                                        floatText(originalWidth) + " x " + floatText(originalHeight) + ".");
    myAspectRatio = originalWidth / originalHeight;
    if (myVisionDescriptors)
        mySalientRegion = tessel::internal::SaliencyRegionUtils().regionOfInterest(myVisionDescriptors.get(),
                                                                           originalWidth, originalHeight);
}

bool ImageItem::hasSaliencyMap() const
{
    return myVisionDescriptors && myVisionDescriptors->saliencyMap() != nullptr;
}

bool ImageItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const ImageItem*>(&other);
    if (!o || !(o->myId == myId) || !(o->myMediaId == myMediaId) || o->myOriginalWidth != myOriginalWidth ||
        o->myOriginalHeight != myOriginalHeight)
        return false;
    if (!myVisionDescriptors || !o->myVisionDescriptors)
        return !myVisionDescriptors && !o->myVisionDescriptors;
    return myVisionDescriptors == o->myVisionDescriptors || myVisionDescriptors->equals(*o->myVisionDescriptors);
}

int32_t ImageItem::hashCode() const
{
    int32_t h = myId.hashCode();
    h = combine(h, myMediaId.hashCode());
    h = combine(h, hashFloatNumber(myOriginalWidth));
    return combine(h, hashFloatNumber(myOriginalHeight));
}

std::string ImageItem::toString() const
{
    return "ImageItem(id=" + myId.toString() + ", mediaId=" + myMediaId.toString() +
           ",originalWidth=" + floatText(myOriginalWidth) + ", originalHeight=" + floatText(myOriginalHeight) +
           ", visionDescriptors=" + (myVisionDescriptors ? myVisionDescriptors->toString() : "null") + ")";
}

} // namespace tessel::layout::composition::item
