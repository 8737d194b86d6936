#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::geometry {

// A point that is moved while areas are edited interactively.
class TESSEL_EXPORT MutablePointF
{
public:
    MutablePointF(float x, float y) : myX(x), myY(y) {}

    float getX() const { return myX; }
    void setX(float x) { myX = x; }
    float getY() const { return myY; }
    void setY(float y) { myY = y; }

    bool operator==(const MutablePointF& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myX;
    float myY;
};

} // namespace tessel::geometry
