#include "vision/matrix/MeanStdDevResult.h"
#include "vision/matrix/MinMaxLocResult.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::vision::opencv {

using util::internal::combine;
using util::internal::doubleText;
using util::internal::hashDouble;

bool MinMaxLocResult::operator==(const MinMaxLocResult& other) const
{
    return this == &other
           || (myMinVal == other.myMinVal && myMaxVal == other.myMaxVal && myMinLocX == other.myMinLocX
               && myMinLocY == other.myMinLocY && myMaxLocX == other.myMaxLocX && myMaxLocY == other.myMaxLocY);
}

int32_t MinMaxLocResult::hashCode() const
{
    int32_t h = hashDouble(myMinVal);
    for (double v : {myMaxVal, myMinLocX, myMinLocY, myMaxLocX, myMaxLocY})
        h = combine(h, hashDouble(v));
    return h;
}

std::string MinMaxLocResult::toString() const
{
    return "MinMaxLocResult(minVal=" + doubleText(myMinVal) + ", maxVal=" + doubleText(myMaxVal) + ", minLocX="
           + doubleText(myMinLocX) + ", minLocY=" + doubleText(myMinLocY) + ", maxLocX=" + doubleText(myMaxLocX)
           + ", maxLocY=" + doubleText(myMaxLocY) + ")";
}

int32_t MeanStdDevResult::hashCode() const
{
    return combine(myMean->hashCode(), myStdDev->hashCode());
}

} // namespace tessel::vision::opencv
