#include "geometry/Offset.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using namespace util::internal;

bool Offset::operator==(const Offset& other) const
{
    return this == &other || (myX == other.myX && myY == other.myY);
}

int32_t Offset::hashCode() const
{
    return combine(hashFloatNumber(myX), hashFloatNumber(myY));
}

std::string Offset::toString() const
{
    return "Offset(x=" + floatText(myX) + ", y=" + floatText(myY) + ")";
}

} // namespace tessel::geometry
