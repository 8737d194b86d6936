#include "layout/composition/data/SafetyPadding.h"

#include <algorithm>
#include <cmath>

namespace tessel::layout::composition::data {

const SafetyPadding SafetyPadding::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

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
