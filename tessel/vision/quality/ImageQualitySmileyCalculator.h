#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "data/quality/ImageQualitySmiley.h"
#include "geometry/Size.h"

namespace tessel::vision::quality::ai::internal {

// Traffic-light grades for scores and resolutions at a printed size (cm).
class TESSEL_EXPORT ImageQualitySmileyCalculator
{
public:
    data::ImageQualitySmiley ratingSmiley(const geometry::Size& printedSize, double score) const;
    data::ImageQualitySmiley resolutionSmiley(const geometry::Size& printedSize, int32_t dpi) const;
};

// The shorter side; NaN when either side is NaN.
TESSEL_EXPORT float shorterSide(const geometry::Size& size);

} // namespace tessel::vision::quality::ai::internal
