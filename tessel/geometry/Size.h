#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Orientation.h"

namespace tessel::geometry {

class Rect;

// An immutable extent; totalSize and center are computed once on construction.
class TESSEL_EXPORT Size
{
public:
    Size(float width, float height);
    // Whole numbers are converted to the nearest float first.
    template <std::integral I>
    Size(I width, I height) : Size(static_cast<float>(width), static_cast<float>(height))
    {
    }
    // As read from a stored record: the derived values kept as given.
    Size(float width, float height, float totalSize, const Offset& center);

    static const Size ZERO;

    float getWidth() const { return myWidth; }
    float getHeight() const { return myHeight; }
    float getTotalSize() const { return myTotalSize; }
    const Offset& getCenter() const { return myCenter; }

    Orientation getOrientation() const;
    bool isEmpty() const { return myWidth * myHeight == 0.0f; }
    bool isValid() const { return myWidth >= 0.0f && myHeight >= 0.0f; }
    float max() const;
    float min() const;
    Size plus(const Size& other) const { return Size(myWidth + other.myWidth, myHeight + other.myHeight); }
    Size minus(const Size& other) const { return Size(myWidth - other.myWidth, myHeight - other.myHeight); }
    Rect toRect() const;

    // Over width and height only.
    bool operator==(const Size& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myWidth;
    float myHeight;
    float myTotalSize;
    Offset myCenter;
};

} // namespace tessel::geometry
