#include "layout/composition/data/LayoutChangedEvent.h"

#include "util/Hashing.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

namespace {
bool sameArea(const LayoutAreaPtr& a, const LayoutAreaPtr& b)
{
    if (!a || !b)
        return !a && !b;
    return a->equals(*b);
}
} // namespace

bool LayoutChangedEvent::operator==(const LayoutChangedEvent& o) const
{
    return sameArea(myFrom, o.myFrom) && sameArea(myTo, o.myTo) && myType == o.myType && myState == o.myState;
}

int32_t LayoutChangedEvent::hashCode() const
{
    int32_t h = myFrom ? myFrom->hashCode() : 0;
    h = combine(h, myTo ? myTo->hashCode() : 0);
    h = combine(h, static_cast<int32_t>(myType));
    return combine(h, static_cast<int32_t>(myState));
}

std::string LayoutChangedEvent::toString() const
{
    return "LayoutChangedEvent(state=" + data::toString(myState) + ", from=" + (myFrom ? myFrom->toString() : "null") +
           ", to=" + (myTo ? myTo->toString() : "null") + ")";
}

} // namespace tessel::layout::composition::data
