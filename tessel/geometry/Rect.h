#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::geometry {

class MutableRect;

// An immutable rectangle; right = left + width, bottom = top + height.
class TESSEL_EXPORT Rect
{
public:
    Rect(float left, float top, float width, float height);

    static const Rect ZERO;

    float getLeft() const { return myLeft; }
    float getTop() const { return myTop; }
    float getWidth() const { return myWidth; }
    float getHeight() const { return myHeight; }
    float getRight() const { return myLeft + myWidth; }
    float getBottom() const { return myTop + myHeight; }
    float getCenterX() const { return myLeft + myWidth * 0.5f; }
    float getCenterY() const { return myTop + myHeight * 0.5f; }
    float getAspectRatio() const { return myWidth / myHeight; }
    Offset getOffset() const { return Offset(myLeft, myTop); }
    const Size& getSize() const { return mySize; }

    bool isEmpty() const { return mySize.getWidth() * mySize.getHeight() == 0.0f; }
    bool isValid() const { return mySize.getWidth() >= 0.0f && mySize.getHeight() >= 0.0f; }
    MutableRect toMutableRect() const;

    bool operator==(const Rect& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myLeft;
    float myTop;
    float myWidth;
    float myHeight;
    Size mySize;
};

} // namespace tessel::geometry
