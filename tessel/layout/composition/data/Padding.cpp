#include "layout/composition/data/Padding.h"

#include <algorithm>
#include <cmath>

namespace tessel::layout::composition::data {

const Padding Padding::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

Padding Padding::minus(const Padding& o) const
{
    return Padding(myLeft - o.myLeft, myTop - o.myTop, myRight - o.myRight, myBottom - o.myBottom);
}

Padding Padding::plus(const Padding& o) const
{
    auto sum = [](float a, float b) {
        float s = a + b;
        return s < 0.0f ? 0.0f : s;
    };
    return Padding(sum(myLeft, o.myLeft), sum(myTop, o.myTop), sum(myRight, o.myRight), sum(myBottom, o.myBottom));
}

Padding Padding::times(float f) const
{
    return Padding(myLeft * f, myTop * f, myRight * f, myBottom * f);
}

} // namespace tessel::layout::composition::data
