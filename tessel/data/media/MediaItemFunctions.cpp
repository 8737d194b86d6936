#include "data/media/MediaItemFunctions.h"

#include "util/Truncate.h"

namespace tessel::data {

namespace {

int32_t effective(int32_t extent, const std::optional<double>& ratio)
{
    if (!ratio || !(*ratio >= 1.0))
        return extent;
    return util::internal::truncateToInt32(static_cast<double>(extent) / *ratio);
}

} // namespace

MediaItemPtr mediaItem(const std::function<void(MediaItemBuilder&)>& configure)
{
    MediaItemBuilder builder;
    configure(builder);
    return builder.build();
}

int32_t effectiveWidth(const MediaItem& item)
{
    return effective(item.width(), item.digitalZoomRatio());
}

int32_t effectiveHeight(const MediaItem& item)
{
    return effective(item.height(), item.digitalZoomRatio());
}

geometry::Size effectiveSize(const MediaItem& item)
{
    return geometry::Size(effectiveWidth(item), effectiveHeight(item));
}

} // namespace tessel::data
