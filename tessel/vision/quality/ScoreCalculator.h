#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "geometry/Size.h"
#include "vision/quality/ImageOperations.h"

namespace tessel::vision::quality::ai::internal {

// Turns measures into scores between 0 and 1 (higher is better).
class TESSEL_EXPORT ScoreCalculator
{
public:
    // 0..1; a score of 1 needs about 241 dpi below 25 cm, less on larger prints.
    double resolutionScore(int32_t dpi, float shorterPrintedSide) const;
    ImageOperations::Scores calculateScores(const geometry::Size& imageSize, int32_t dpi, double sharpness,
                                            double noise, double texture, double jpeg,
                                            float shorterPrintedSide) const;
    // 0..100.
    double normalizeScore(bool invert, int32_t dpi, double value, double offset, double k, double rate, double lo,
                          double hi, float shorterPrintedSide) const;
    // Never above the sharpness score; the JPEG score takes no part.
    float summarizeRating(double sharpness, double noise, double texture, double resolution) const;
};

} // namespace tessel::vision::quality::ai::internal
