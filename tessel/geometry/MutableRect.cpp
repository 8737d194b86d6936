#include "geometry/MutableRect.h"

#include <cmath>

#include "geometry/Rect.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using namespace util::internal;

namespace {

// a2 + t >= b1 and b2 >= a1 - t over the ordered intervals; NaN gives false.
bool overlap(float start, float extent, float otherStart, float otherExtent, float tolerance)
{
    const float end = start + extent;
    const float otherEnd = otherStart + otherExtent;
    if (std::isnan(start) || std::isnan(end) || std::isnan(otherStart) || std::isnan(otherEnd))
        return false;
    const float a1 = std::fmin(start, end);
    const float a2 = std::fmax(start, end);
    const float b1 = std::fmin(otherStart, otherEnd);
    const float b2 = std::fmax(otherStart, otherEnd);
    return a2 + tolerance >= b1 && b2 >= a1 - tolerance;
}

} // namespace

bool MutableRect::contains(const MutablePointF& point) const
{
    return myLeft <= point.getX() && point.getX() <= myLeft + myWidth && myTop <= point.getY()
        && point.getY() <= myTop + myHeight;
}

bool MutableRect::contains(float x, float y, float tolerance) const
{
    return myLeft - tolerance <= x && x <= (myLeft + myWidth) + tolerance && myTop - tolerance <= y
        && y <= (myTop + myHeight) + tolerance;
}

bool MutableRect::horizontalOverlap(const MutableRect& other, float tolerance) const
{
    return overlap(myLeft, myWidth, other.myLeft, other.myWidth, tolerance);
}

bool MutableRect::verticalOverlap(const MutableRect& other, float tolerance) const
{
    return overlap(myTop, myHeight, other.myTop, other.myHeight, tolerance);
}

Rect MutableRect::toRect() const
{
    return Rect(myLeft, myTop, myWidth, myHeight);
}

bool MutableRect::operator==(const MutableRect& other) const
{
    return this == &other
        || (myLeft == other.myLeft && myTop == other.myTop && myWidth == other.myWidth
            && myHeight == other.myHeight);
}

int32_t MutableRect::hashCode() const
{
    int32_t hash = hashFloatNumber(myTop);
    hash = combine(hash, hashFloatNumber(myLeft));
    hash = combine(hash, hashFloatNumber(myWidth));
    return combine(hash, hashFloatNumber(myHeight));
}

std::string MutableRect::toString() const
{
    return "MutableRect(left: " + floatText(myLeft) + ", top: " + floatText(myTop) + ", width: "
        + floatText(myWidth) + ", height: " + floatText(myHeight) + ")";
}

} // namespace tessel::geometry
