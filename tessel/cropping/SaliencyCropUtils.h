#pragma once

#include "TesselExport.h"
#include "geometry/Rect.h"

namespace tessel::layout::crop::internal {

// Shared helper of the crop package.
class TESSEL_EXPORT SaliencyCropUtils
{
public:
    static const SaliencyCropUtils& instance();

    // Each edge clamped into min..max; width and height never negative.
    // Fails as an invalid argument when max is below min.
    geometry::Rect clampTo(const geometry::Rect& rect, float min, float max) const;
};

} // namespace tessel::layout::crop::internal
