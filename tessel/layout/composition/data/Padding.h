#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

// Four distances along the page edges. Sides compare as numbers (0.0 equals
// -0.0, NaN equals nothing) and hash alike when equal.
class TESSEL_EXPORT Padding
{
public:
    Padding(float left, float top, float right, float bottom)
        : myLeft(left), myTop(top), myRight(right), myBottom(bottom)
    {
    }
    explicit Padding(float all) : Padding(all, all, all, all) {}

    static const Padding ZERO;

    float getLeft() const { return myLeft; }
    float getTop() const { return myTop; }
    float getRight() const { return myRight; }
    float getBottom() const { return myBottom; }
    // Each side this minus other; no clamping.
    Padding minus(const Padding& other) const;
    // Each side this plus other, below zero taken as zero (NaN stays NaN).
    Padding plus(const Padding& other) const;
    Padding times(float factor) const;
    geometry::Offset offset() const { return geometry::Offset(myLeft, myTop); }
    bool isZero() const { return myLeft == 0.0f && myTop == 0.0f && myRight == 0.0f && myBottom == 0.0f; }

    bool operator==(const Padding& other) const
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
