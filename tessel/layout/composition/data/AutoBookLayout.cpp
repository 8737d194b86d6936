#include "layout/composition/data/AutoBookLayout.h"

#include "layout/composition/data/AreaLists.h"

namespace tessel::layout::composition::data {

bool AutoBookLayout::operator==(const AutoBookLayout& other) const
{
    return sameElements(myPages, other.myPages);
}

int32_t AutoBookLayout::hashCode() const
{
    return hashElements(myPages);
}

} // namespace tessel::layout::composition::data
