#include "vision/quality/ImageQualitySmileyCalculator.h"

#include <algorithm>
#include <cmath>

namespace tessel::vision::quality::ai::internal {

using data::ImageQualitySmiley;

float shorterSide(const geometry::Size& size)
{
    if (std::isnan(size.getWidth()) || std::isnan(size.getHeight()))
        return NAN;
    return std::min(size.getWidth(), size.getHeight());
}

ImageQualitySmiley ImageQualitySmileyCalculator::ratingSmiley(const geometry::Size& printedSize, double x) const
{
    const float s = shorterSide(printedSize);
    double green = 0.875, yellow = 0.5;
    if (!(s < 25.0f)) {
        const double sp = double(s) + 30.0 + 10.0;
        green = (1800.0 / sp + 54.98485766202302) * 2.54 / 2.4 / 100.0;
        yellow = (900.0 / sp + 33.39794064203513) * 2.54 / 2.4 / 100.0;
    }
    if (x >= green)
        return ImageQualitySmiley::GREEN;
    if (x >= yellow)
        return ImageQualitySmiley::YELLOW;
    return ImageQualitySmiley::RED;
}

ImageQualitySmiley ImageQualitySmileyCalculator::resolutionSmiley(const geometry::Size& printedSize, int32_t dpi) const
{
    const float s = shorterSide(printedSize);
    double green = 210, yellow = 120;
    if (!(s < 25.0f)) {
        green = (1800.0 / s + 10.18) * 2.54;
        yellow = (900.0 / s + 11.04) * 2.54;
    }
    if (dpi >= green)
        return ImageQualitySmiley::GREEN;
    if (dpi >= yellow)
        return ImageQualitySmiley::YELLOW;
    return ImageQualitySmiley::RED;
}

} // namespace tessel::vision::quality::ai::internal
