#include "data/media/MediaItemFunctions.h"

#include <cmath>
#include <limits>

namespace tessel::data {

namespace {

int32_t effective(int32_t extent, const std::optional<double>& ratio)
{
    if (!ratio || !(*ratio >= 1.0))
        return extent;
    const double value = static_cast<double>(extent) / *ratio;
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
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
