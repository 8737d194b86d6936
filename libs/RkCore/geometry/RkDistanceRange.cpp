#include "RkDistanceRange.h"

RkDistanceRange::RkDistanceRange(const RkDistance& minimum, const RkDistance& maximum)
    : RkRange<RkDistance>(minimum, maximum)
{
}

RkDistanceRange::RkDistanceRange(double minimum, double maximum, const RkDistanceUnit& unit)
    : RkRange<RkDistance>(RkDistance(minimum, unit), RkDistance(maximum, unit))
{
}

RkDistanceRange::RkDistanceRange(const RkRange<RkDistance>& range) : RkRange<RkDistance>(range) {}

RkDistanceRange::~RkDistanceRange() = default;
