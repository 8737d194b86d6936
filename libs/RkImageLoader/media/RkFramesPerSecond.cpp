#include "RkFramesPerSecond.h"

#include <cmath>
#include <limits>

namespace {
// A double into the int range; beyond it the nearest end (no undefined cast).
int toIntSaturated(double value)
{
    if (std::isnan(value))
        return -1;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

RkVideoFrameIndex RkFramesPerSecond::ms2frameIndex(long long ms) const
{
    return RkVideoFrameIndex(toIntSaturated(std::round(static_cast<double>(ms) / 1000.0 * myFps)));
}

long long RkFramesPerSecond::frameIndex2ms(const RkVideoFrameIndex& index) const
{
    if (myFps == 0.0)
        return 0;
    return toIntSaturated(std::floor(index.frame() * 1000.0 / myFps));
}

RkVideoFrameIndex RkFramesPerSecond::moveMs(const RkVideoFrameIndex& index, long long ms) const
{
    return RkVideoFrameIndex(toIntSaturated(std::trunc(index.frame() + static_cast<double>(ms) * myFps / 1000.0)));
}

QString RkFramesPerSecond::describe(const RkVideoFrameIndex& index) const
{
    const int e = qMax(1, toIntSaturated(std::round(myFps)));
    const int frame = index.frame();
    return QStringLiteral("%1:%2,%3").arg(frame / e / 60).arg(frame / e % 60).arg(frame % e);
}
