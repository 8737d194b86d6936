#include "cropping/SaliencyCropUtils.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "util/NumberText.h"

namespace tessel::layout::crop::internal {

const SaliencyCropUtils& SaliencyCropUtils::instance()
{
    static const SaliencyCropUtils theInstance;
    return theInstance;
}

geometry::Rect SaliencyCropUtils::clampTo(const geometry::Rect& rect, float min, float max) const
{
    if (max < min)
        throw tessel::internal::InvalidArgument("Cannot coerce value to an empty range: maximum "
                                                + util::internal::floatText(max) + " is less than minimum "
                                                + util::internal::floatText(min) + ".");
    const auto clamp = [&](float v) { return v < min ? min : (v > max ? max : v); };
    const float l = clamp(rect.getLeft()), t = clamp(rect.getTop());
    const float r = clamp(rect.getRight()), b = clamp(rect.getBottom());
    return geometry::Rect(l, t, std::max(r - l, 0.0f), std::max(b - t, 0.0f));
}

} // namespace tessel::layout::crop::internal
