#include "vision/image/ScaleMode.h"

#include <cmath>

#include "background/color/ColorValue.h"

namespace tessel::vision::internal::image {

std::string toString(ScaleMode mode)
{
    switch (mode) {
    case ScaleMode::FILL: return "FILL";
    case ScaleMode::ASPECT_FIT: return "ASPECT_FIT";
    case ScaleMode::ASPECT_FILL: return "ASPECT_FILL";
    }
    return {};
}

ScaleMode scaleModeFromSizes(int32_t targetWidth, int32_t targetHeight, int32_t width, int32_t height,
                             int32_t minimumWidth, int32_t minimumHeight)
{
    const float a = float(targetWidth) / float(width), b = float(targetHeight) / float(height);
    float s;
    if (std::isnan(a) || std::isnan(b))
        s = NAN;
    else if (a == 0.0f && b == 0.0f)
        s = std::signbit(a) ? a : b;
    else
        s = a < b ? a : b;
    const int32_t fittedWidth = color::truncateToInt(float(width) * s);
    const int32_t fittedHeight = color::truncateToInt(float(height) * s);
    return fittedWidth < minimumWidth || fittedHeight < minimumHeight ? ScaleMode::ASPECT_FILL : ScaleMode::ASPECT_FIT;
}

} // namespace tessel::vision::internal::image
