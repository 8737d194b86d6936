#include "geometry/Size.h"

#include <cmath>

#include "geometry/Rect.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using namespace util::internal;

const Size Size::ZERO(0.0f, 0.0f);

Size::Size(float width, float height)
    : myWidth(width), myHeight(height), myTotalSize(width * height), myCenter(width * 0.5f, height * 0.5f)
{
}

Size::Size(float width, float height, float totalSize, const Offset& center)
    : myWidth(width), myHeight(height), myTotalSize(totalSize), myCenter(center)
{
}

Orientation Size::getOrientation() const
{
    const float difference = std::fabs(myWidth - myHeight);
    if (static_cast<double>(difference) <= 0.1)
        return Orientation::SQUARE;
    if (myWidth > myHeight)
        return Orientation::LANDSCAPE;
    return Orientation::PORTRAIT;
}

float Size::max() const
{
    if (std::isnan(myWidth) || std::isnan(myHeight))
        return NAN;
    if (myWidth == myHeight)
        return std::signbit(myWidth) ? myHeight : myWidth;
    return myWidth > myHeight ? myWidth : myHeight;
}

float Size::min() const
{
    if (std::isnan(myWidth) || std::isnan(myHeight))
        return NAN;
    if (myWidth == myHeight)
        return std::signbit(myWidth) ? myWidth : myHeight;
    return myWidth < myHeight ? myWidth : myHeight;
}

Rect Size::toRect() const
{
    return Rect(0.0f, 0.0f, myWidth, myHeight);
}

bool Size::operator==(const Size& other) const
{
    return this == &other || (myWidth == other.myWidth && myHeight == other.myHeight);
}

int32_t Size::hashCode() const
{
    return combine(hashFloatNumber(myWidth), hashFloatNumber(myHeight));
}

std::string Size::toString() const
{
    return "Size(width=" + floatText(myWidth) + ", height=" + floatText(myHeight) + ")";
}

} // namespace tessel::geometry
