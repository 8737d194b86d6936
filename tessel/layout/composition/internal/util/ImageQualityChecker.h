#pragma once

#include <memory>

#include "geometry/Measurement.h"

namespace tessel::layout::composition::internal::util {

// The classic resolution rule: a print needs 210 ppi up to 30 cm on its
// shorter side, less for larger prints viewed from further away.
class TESSEL_EXPORT ImageQualityChecker
{
public:
    explicit ImageQualityChecker(std::shared_ptr<const geometry::Measurement> measurement)
        : myMeasurement(std::move(measurement))
    {
    }

    // 0 for enough pixels for a block of cw x ch (in the measurement's unit), rising to 1.
    float resolutionLoss(float cw, float ch, float iw, float ih) const;

private:
    std::shared_ptr<const geometry::Measurement> myMeasurement;
};

} // namespace tessel::layout::composition::internal::util
