#include "layout/composition/data/SafetyPadding.h"

#include <algorithm>
#include <cmath>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

const SafetyPadding SafetyPadding::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

int32_t SafetyPadding::hashCode() const
{
    int32_t h = hashFloatNumber(myLeft);
    h = combine(h, hashFloatNumber(myTop));
    h = combine(h, hashFloatNumber(myRight));
    return combine(h, hashFloatNumber(myBottom));
}

std::string SafetyPadding::toString() const
{
    return "SafetyPadding(left=" + floatText(myLeft) + ", top=" + floatText(myTop) + ", right=" + floatText(myRight) +
           ", bottom=" + floatText(myBottom) + ")";
}

float SafetyPadding::largestSide() const
{
    float result = myLeft;
    for (float side : {myTop, myRight, myBottom}) {
        if (std::isnan(side) || std::isnan(result))
            result = NAN;
        else
            result = std::max(result, side);
    }
    return result;
}

} // namespace tessel::layout::composition::data
