#include "vision/FaceCaptureQuality.h"

#include <algorithm>
#include <cmath>

namespace tessel::vision {

namespace {

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

} // namespace

float computeCaptureQuality(float positionScore, float sizeScore, float eyesOpenProbability, float smilingProbability)
{
    return (0.8f * positionScore + 0.4f * sizeScore + 0.8f * eyesOpenProbability + 1.2f * smilingProbability) / 3.2f;
}

float faceSizeScore(int32_t totalCountOfFaces, float faceArea)
{
    const double a = faceArea;
    float s;
    if (a < 0.07)
        s = clamp01(faceArea * 14.3f);
    else if (a > 0.12)
        s = clamp01(1.0f - 1.5f * faceArea);
    else
        s = 1.0f;
    return clamp01(float(totalCountOfFaces) * s);
}

float facePositionScore(const geometry::Rect& box)
{
    const float margins[4] = {box.getLeft(), box.getTop(), 1.0f - (box.getLeft() + box.getWidth()),
                              1.0f - (box.getTop() + box.getHeight())};
    float m = margins[0];
    for (float v : margins) {
        if (std::isnan(v)) {
            m = NAN;
            break;
        }
        m = std::min(m, v);
    }
    const float d = (std::isnan(m) ? m : std::min(m, 0.1f)) - 0.1f;
    return clamp01(std::exp(-1000.0f * d * d));
}

} // namespace tessel::vision
