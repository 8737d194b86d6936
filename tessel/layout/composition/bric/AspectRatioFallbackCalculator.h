#pragma once

#include <vector>

#include "TesselExport.h"
#include "geometry/Rect.h"

namespace tessel::layout::composition::bric {

// Extra aspect ratios for a page of two items: strips of 40 % and 60 % of the area.
class TESSEL_EXPORT AspectRatioFallbackCalculator
{
public:
    // Full-width strips: [w / (0.4 h), w / (0.6 h)].
    static std::vector<float> horizontalStripAspectRatios(const geometry::Rect& area);
    // Full-height strips: [0.4 w / h, 0.6 w / h].
    static std::vector<float> verticalStripAspectRatios(const geometry::Rect& area);
};

} // namespace tessel::layout::composition::bric
