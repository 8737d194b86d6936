#include "layout/composition/data/EdgeDistances.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

int32_t EdgeDistances::hashCode() const
{
    int32_t h = hashFloatNumber(myLeft);
    h = combine(h, hashFloatNumber(myTop));
    h = combine(h, hashFloatNumber(myRight));
    return combine(h, hashFloatNumber(myBottom));
}

std::string EdgeDistances::sidesText(const char* kind) const
{
    return std::string(kind) + "(left=" + floatText(myLeft) + ", top=" + floatText(myTop) +
           ", right=" + floatText(myRight) + ", bottom=" + floatText(myBottom) + ")";
}

} // namespace tessel::layout::composition::data
