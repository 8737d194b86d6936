#include "RkRealRange.h"

RkRealRange::~RkRealRange() = default;

void RkRealRange::stretch(double factor)
{
    myMinimum *= factor;
    myMaximum *= factor;
}

RkRealRange RkRealRange::stretched(double factor) const
{
    RkRealRange copy(*this);
    copy.stretch(factor);
    return copy;
}
