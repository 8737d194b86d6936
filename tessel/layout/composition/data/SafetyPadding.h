#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

// Four distances along the page edges. Sides compare as numbers (0.0 equals
// -0.0, NaN equals nothing) and hash alike when equal.
class TESSEL_EXPORT SafetyPadding
{
public:
    SafetyPadding(float left, float top, float right, float bottom)
        : myLeft(left), myTop(top), myRight(right), myBottom(bottom)
    {
    }
    SafetyPadding(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : SafetyPadding(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                        static_cast<float>(bottom))
    {
    }

    static const SafetyPadding ZERO;

    float getLeft() const { return myLeft; }
    float getTop() const { return myTop; }
    float getRight() const { return myRight; }
    float getBottom() const { return myBottom; }
    // The largest side; a NaN side makes it NaN.
    float largestSide() const;
    bool isZero() const { return myLeft == 0.0f && myTop == 0.0f && myRight == 0.0f && myBottom == 0.0f; }

    bool operator==(const SafetyPadding& other) const
    {
        return myLeft == other.myLeft && myTop == other.myTop && myRight == other.myRight &&
               myBottom == other.myBottom;
    }
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myLeft;
    float myTop;
    float myRight;
    float myBottom;

};

} // namespace tessel::layout::composition::data
