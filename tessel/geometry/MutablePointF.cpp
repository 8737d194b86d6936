#include "geometry/MutablePointF.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using namespace util::internal;

bool MutablePointF::operator==(const MutablePointF& other) const
{
    return this == &other || (myX == other.myX && myY == other.myY);
}

int32_t MutablePointF::hashCode() const
{
    return combine(hashFloatNumber(myX), hashFloatNumber(myY));
}

std::string MutablePointF::toString() const
{
    return "MutablePointF(x: " + floatText(myX) + ", y: " + floatText(myY) + ")";
}

} // namespace tessel::geometry
