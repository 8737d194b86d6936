#include "data/media/VisionedMediaItemBuilder.h"

#include "data/media/VisionedMediaItemImpl.h"

namespace tessel::data {

VisionedMediaItemPtr VisionedMediaItemBuilder::build() const
{
    MediaItemPtr item = myMediaItemBuilder.build();
    VisionDescriptorsPtr descriptors = myDescriptorsBuilder.build();
    return VisionedMediaItemPtr(new VisionedMediaItemImpl(std::move(item), std::move(descriptors)));
}

VisionedMediaItemPtr visionedMediaItem(const std::function<void(VisionedMediaItemBuilder&)>& configure)
{
    VisionedMediaItemBuilder builder;
    configure(builder);
    return builder.build();
}

VisionedMediaItemPtr visionedMediaItem(const MediaItem& item, const VisionDescriptors& descriptors,
                                       const std::function<void(VisionedMediaItemBuilder&)>& configure)
{
    VisionedMediaItemBuilder builder(item, descriptors);
    configure(builder);
    return builder.build();
}

} // namespace tessel::data
