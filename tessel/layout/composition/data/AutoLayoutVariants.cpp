#include "layout/composition/data/AutoLayoutVariants.h"

#include "layout/composition/data/AreaLists.h"

namespace tessel::layout::composition::data {

bool AutoLayoutVariants::operator==(const AutoLayoutVariants& other) const
{
    return sameElements(myVariants, other.myVariants);
}

int32_t AutoLayoutVariants::hashCode() const
{
    return hashElements(myVariants);
}

} // namespace tessel::layout::composition::data
