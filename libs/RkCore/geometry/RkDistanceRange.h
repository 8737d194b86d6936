#pragma once

#include "RkCoreExport.h"
#include "RkDistance.h"
#include "RkRange.h"

// A closed range of lengths; all operations come from RkRange.
class RKCORE_EXPORT RkDistanceRange : public RkRange<RkDistance>
{
public:
    RkDistanceRange() = default;
    RkDistanceRange(const RkDistance& minimum, const RkDistance& maximum);
    // Both bounds converted from the unit into internal units.
    RkDistanceRange(double minimum, double maximum, const RkDistanceUnit& unit);
    RkDistanceRange(const RkRange<RkDistance>& range);
    ~RkDistanceRange() override;
};
