#include "layout/composition/data/BleedMargin.h"

#include <algorithm>
#include <cmath>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

const BleedMargin BleedMargin::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

int32_t BleedMargin::hashCode() const
{
    int32_t h = hashFloatNumber(myLeft);
    h = combine(h, hashFloatNumber(myTop));
    h = combine(h, hashFloatNumber(myRight));
    return combine(h, hashFloatNumber(myBottom));
}

std::string BleedMargin::toString() const
{
    return "BleedMargin(left=" + floatText(myLeft) + ", top=" + floatText(myTop) + ", right=" + floatText(myRight) +
           ", bottom=" + floatText(myBottom) + ")";
}

} // namespace tessel::layout::composition::data
