#include "layout/composition/internal/util/ImageQualityChecker.h"

#include <cmath>

namespace tessel::layout::composition::internal::util {

float ImageQualityChecker::resolutionLoss(float cw, float ch, float iw, float ih) const
{
    float wt = myMeasurement->convertTo(geometry::MeasurementUnit::TENTH_MM, cw);
    float ht = myMeasurement->convertTo(geometry::MeasurementUnit::TENTH_MM, ch);
    auto fmin = [](float a, float b) { return (std::isnan(a) || std::isnan(b)) ? NAN : std::min(a, b); };
    float d = fmin(iw / wt, ih / ht);
    float s = fmin(wt, ht) / 100.0f;
    float r = 30.0f >= s ? 210.0f
                         : static_cast<float>((1800.0 / (static_cast<double>(s) + 5.0) + 10.18) * 2.54);
    return 1.0f - fmin(1.0f, d * 254.0f / r);
}

} // namespace tessel::layout::composition::internal::util
