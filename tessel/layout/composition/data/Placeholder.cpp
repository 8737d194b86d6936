#include "layout/composition/data/Placeholder.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

Placeholder::Placeholder(std::string id, float x, float y, float width, float height, float rotation, int32_t zIndex,
                         bool constraintsComplied)
    : myId(std::move(id)), myX(x), myY(y), myWidth(width), myHeight(height), myRotation(rotation), myZIndex(zIndex),
      myConstraintsComplied(constraintsComplied)
{
}

bool Placeholder::operator==(const Placeholder& o) const
{
    return myWidth == o.myWidth && myHeight == o.myHeight && myX == o.myX && myY == o.myY && myZIndex == o.myZIndex &&
           myConstraintsComplied == o.myConstraintsComplied;
}

int32_t Placeholder::hashCode() const
{
    int32_t h = hashFloatNumber(myWidth);
    h = combine(h, hashFloatNumber(myHeight));
    h = combine(h, hashFloatNumber(myX));
    h = combine(h, hashFloatNumber(myY));
    h = combine(h, myZIndex);
    return combine(h, hashBool(myConstraintsComplied));
}

// No comma before the width: the form the host and the stored texts know.
std::string Placeholder::toString() const
{
    return "Placeholder(id=" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) + " width=" +
           floatText(myWidth) + ", height=" + floatText(myHeight) + ")";
}

} // namespace tessel::layout::composition::data
