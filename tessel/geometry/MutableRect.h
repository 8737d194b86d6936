#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/MutablePointF.h"

namespace tessel::geometry {

class Rect;

// A rectangle whose edges are moved while an area is edited interactively.
class TESSEL_EXPORT MutableRect
{
public:
    MutableRect(float left, float top, float width, float height)
        : myLeft(left), myTop(top), myWidth(width), myHeight(height)
    {
    }

    float getLeft() const { return myLeft; }
    void setLeft(float value) { myLeft = value; }
    float getTop() const { return myTop; }
    void setTop(float value) { myTop = value; }
    float getWidth() const { return myWidth; }
    void setWidth(float value) { myWidth = value; }
    float getHeight() const { return myHeight; }
    void setHeight(float value) { myHeight = value; }
    float getRight() const { return myLeft + myWidth; }
    // Moves the right edge; the left edge stays.
    void setRight(float value) { myWidth = value - myLeft; }
    float getBottom() const { return myTop + myHeight; }
    // Moves the bottom edge; the top edge stays.
    void setBottom(float value) { myHeight = value - myTop; }

    // Edges included.
    bool contains(const MutablePointF& point) const;
    bool contains(float x, float y, float tolerance) const;
    bool horizontalOverlap(const MutableRect& other, float tolerance) const;
    bool verticalOverlap(const MutableRect& other, float tolerance) const;

    MutableRect copy() const { return *this; }
    Rect toRect() const;

    bool operator==(const MutableRect& other) const;
    // Takes top first, then left, width, height.
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myLeft;
    float myTop;
    float myWidth;
    float myHeight;
};

} // namespace tessel::geometry
