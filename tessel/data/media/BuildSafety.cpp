#include "data/media/BuildSafety.h"

#include "base/SafeOperations.h"

namespace tessel::data {

MediaItemPtr buildSafety(const MediaItemBuilder& builder)
{
    return internal::runSafely([&builder] { return builder.build(); });
}

VisionedMediaItemPtr buildSafety(const VisionedMediaItemBuilder& builder)
{
    return internal::runSafely([&builder] { return builder.build(); });
}

VisionDescriptorsPtr buildSafety(const VisionDescriptorsBuilder& builder)
{
    return internal::runSafely([&builder] { return builder.build(); });
}

} // namespace tessel::data
