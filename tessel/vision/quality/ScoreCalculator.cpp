#include "vision/quality/ScoreCalculator.h"

#include <algorithm>
#include <cmath>

namespace tessel::vision::quality::ai::internal {

namespace {

double nanMin(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b);
}

} // namespace

double ScoreCalculator::resolutionScore(int32_t dpi, float s) const
{
    const double r = s < 25.0f ? dpi * 0.415 : dpi * 87.0 / ((1800.0 / s + 10.18) * 2.54);
    return nanMin(r, 100.0) / 100.0;
}

double ScoreCalculator::normalizeScore(bool invert, int32_t dpi, double value, double offset, double k, double rate,
                                       double lo, double hi, float s) const
{
    const double logistic = 1.0 / (k * std::exp(-rate * dpi) + 1.0);
    const double correction = offset * logistic * (s < 3.5f ? 4.0 : 1.0);
    const double x = std::max(0.0, value + correction - lo);
    double o = nanMin(hi - lo, x);
    if (invert)
        o = (hi - lo) - o;
    return 100.0 / (hi - lo) * o;
}

ImageOperations::Scores ScoreCalculator::calculateScores(const geometry::Size& imageSize, int32_t dpi,
                                                         double sharpness, double noise, double texture, double jpeg,
                                                         float s) const
{
    const float shorter = std::isnan(imageSize.getWidth()) || std::isnan(imageSize.getHeight())
                              ? NAN
                              : std::min(imageSize.getWidth(), imageSize.getHeight());
    const bool small = shorter < 2000.0f;
    const double n = normalizeScore(true, dpi, noise, -0.6, 2000, 0.0015, 1.34, 2.66, s);
    const double j = small ? normalizeScore(true, dpi, jpeg, -0.15, 500, 0.015, 1.2, 1.7, s)
                           : normalizeScore(true, dpi, jpeg, -0.15, 500, 0.015, 1.1, 1.8, s);
    const double sh = small ? normalizeScore(false, dpi, sharpness, 0.7, 20000, 0.03, 1.65, 3.15, s)
                            : normalizeScore(false, dpi, sharpness, 0.8, 20000, 0.03, 1.45, 2.9, s);
    const double t = small ? normalizeScore(true, dpi, texture, -0.7, 1000, 0.02, 0.4, 1.2, s)
                           : normalizeScore(true, dpi, texture, -0.4, 1000, 0.02, 0.1, 0.6, s);
    return {resolutionScore(dpi, s), sh / 100.0, n / 100.0, t / 100.0, j / 100.0};
}

float ScoreCalculator::summarizeRating(double a, double b, double c, double d) const
{
    if (a < b && a < c && a < d)
        return float(a);
    double w;
    if (b < a && b < c && b < d && b < 0.33)
        w = 0.15 * a + 0.55 * b + 0.15 * c + 0.15 * d;
    else if (c < a && c < b && c < d && c < 0.33)
        w = 0.2 * a + 0.4 * b + 0.2 * c + 0.2 * d;
    else if (d < a && d < b && d < c && d < 0.33)
        w = 0.07 * a + 0.07 * b + 0.07 * c + 0.79 * d;
    else
        w = (a + b + c + d) * 0.25;
    return float(nanMin(a, w));
}

} // namespace tessel::vision::quality::ai::internal
