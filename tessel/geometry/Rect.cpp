#include "geometry/Rect.h"

#include "geometry/MutableRect.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using namespace util::internal;

const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

Rect::Rect(float left, float top, float width, float height)
    : myLeft(left), myTop(top), myWidth(width), myHeight(height), mySize(width, height)
{
}

MutableRect Rect::toMutableRect() const
{
    return MutableRect(myLeft, myTop, myWidth, myHeight);
}

bool Rect::operator==(const Rect& other) const
{
    return this == &other
        || (myLeft == other.myLeft && myTop == other.myTop && myWidth == other.myWidth
            && myHeight == other.myHeight);
}

int32_t Rect::hashCode() const
{
    int32_t hash = hashFloatNumber(myLeft);
    hash = combine(hash, hashFloatNumber(myTop));
    hash = combine(hash, hashFloatNumber(myWidth));
    return combine(hash, hashFloatNumber(myHeight));
}

std::string Rect::toString() const
{
    return "Rect(left=" + floatText(myLeft) + ", top=" + floatText(myTop) + ", width=" + floatText(myWidth)
        + ", height=" + floatText(myHeight) + ")";
}

} // namespace tessel::geometry
