#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

// Four distances along the page edges. Sides compare as numbers (0.0 equals
// -0.0, NaN equals nothing) and hash alike when equal.
class TESSEL_EXPORT BleedMargin
{
public:
    BleedMargin(float left, float top, float right, float bottom)
        : myLeft(left), myTop(top), myRight(right), myBottom(bottom), mySize(left + right, top + bottom)
    {
    }
    BleedMargin(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : BleedMargin(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom))
    {
    }

    static const BleedMargin ZERO;

    float getLeft() const { return myLeft; }
    float getTop() const { return myTop; }
    float getRight() const { return myRight; }
    float getBottom() const { return myBottom; }
    geometry::Offset offset() const { return geometry::Offset(myLeft, myTop); }
    // Width left + right, height top + bottom.
    const geometry::Size& getSize() const { return mySize; }
    bool isZero() const { return myLeft == 0.0f && myTop == 0.0f && myRight == 0.0f && myBottom == 0.0f; }

    bool operator==(const BleedMargin& other) const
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
    geometry::Size mySize;
};

} // namespace tessel::layout::composition::data
