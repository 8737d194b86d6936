#pragma once

#include <vector>

#include "TesselExport.h"
#include "background/color/Color.h"

namespace tessel::vision::color {

// Lists of colours that look alike: within a CIEDE2000 difference of 1.2.
class TESSEL_EXPORT SimilarColorsUtils
{
public:
    static constexpr double similarityThreshold = 1.2;

    static const SimilarColorsUtils& instance();

    // Keeps the first colour of every group of look-alikes, in input order.
    std::vector<ColorPtr> removeSimilarColors(const std::vector<ColorPtr>& colors) const;
    // True when every colour of the first list has a look-alike in the second.
    bool similarColorsContained(const std::vector<ColorPtr>& colors, const std::vector<ColorPtr>& others) const;
};

} // namespace tessel::vision::color
