#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::geometry {

// An immutable displacement (x to the right, y downwards).
class TESSEL_EXPORT Offset
{
public:
    Offset(float x, float y) : myX(x), myY(y) {}

    float getX() const { return myX; }
    float getY() const { return myY; }
    Offset plus(const Offset& other) const { return Offset(myX + other.myX, myY + other.myY); }
    Offset minus(const Offset& other) const { return Offset(myX - other.myX, myY - other.myY); }

    // Numeric equality: a NaN field is never equal, +0.0 equals -0.0.
    bool operator==(const Offset& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myX;
    float myY;
};

} // namespace tessel::geometry
