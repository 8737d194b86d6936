#include "layout/composition/data/HeadlineItem.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

HeadlineItem::HeadlineItem(data::LayoutItemId id, data::HeadlinePosition position, float height) : myId(std::move(id)), myPosition(position), myHeight(height)
{
}

bool HeadlineItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const HeadlineItem*>(&other);
    return o && o->myId == myId && o->myPosition == myPosition && o->myHeight == myHeight;
}

int32_t HeadlineItem::hashCode() const
{
    return combine(combine(myId.hashCode(), static_cast<int32_t>(myPosition)), hashFloatNumber(myHeight));
}

std::string HeadlineItem::toString() const
{
    return "HeadlineItem(id=" + myId.toString() + ")";
}

} // namespace tessel::layout::composition::item
