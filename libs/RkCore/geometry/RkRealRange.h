#pragma once

#include "RkCoreExport.h"
#include "RkRange.h"

// A closed range of doubles with half-open and open containment tests.
class RKCORE_EXPORT RkRealRange : public RkRange<double>
{
public:
    RkRealRange() = default;
    RkRealRange(double theMinimum, double theMaximum) : RkRange<double>(theMinimum, theMaximum) {}
    RkRealRange(const RkRange<double>& range) : RkRange<double>(range) {}
    RkRealRange(const RkRealRange&) = default;
    RkRealRange(RkRealRange&&) = default;
    RkRealRange& operator=(const RkRealRange&) = default;
    RkRealRange& operator=(RkRealRange&&) = default;
    ~RkRealRange() override;

    // Multiplies both bounds by factor.
    void stretch(double factor);
    RkRealRange stretched(double factor) const;

    // minimum <= x < maximum
    bool containsTopOpen(double x) const { return myMinimum <= x && x < myMaximum; }
    // minimum < x <= maximum
    bool containsBottomOpen(double x) const { return myMinimum < x && x <= myMaximum; }
    // minimum < x < maximum
    bool containsOpen(double x) const { return myMinimum < x && x < myMaximum; }
};
