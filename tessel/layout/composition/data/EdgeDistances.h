#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// Four distances along the page edges, the common part of paddings and margins.
// Sides compare as numbers (0.0 equals -0.0, NaN equals nothing) and hash alike
// when equal. Each kind keeps its own equality, so that a padding never equals
// a margin.
class TESSEL_EXPORT EdgeDistances
{
public:
    EdgeDistances(float left, float top, float right, float bottom)
        : myLeft(left), myTop(top), myRight(right), myBottom(bottom)
    {
    }

    float getLeft() const { return myLeft; }
    float getTop() const { return myTop; }
    float getRight() const { return myRight; }
    float getBottom() const { return myBottom; }
    bool isZero() const { return myLeft == 0.0f && myTop == 0.0f && myRight == 0.0f && myBottom == 0.0f; }
    int32_t hashCode() const;

protected:
    bool sameSides(const EdgeDistances& other) const
    {
        return myLeft == other.myLeft && myTop == other.myTop && myRight == other.myRight &&
               myBottom == other.myBottom;
    }
    // "<kind>(left=…, top=…, right=…, bottom=…)"
    std::string sidesText(const char* kind) const;

    float myLeft;
    float myTop;
    float myRight;
    float myBottom;
};

} // namespace tessel::layout::composition::data
