#include "layout/composition/data/EmptyItem.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

EmptyItem::EmptyItem(data::LayoutItemId id, bool isVisible) : myId(std::move(id)), myIsVisible(isVisible)
{
}

bool EmptyItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const EmptyItem*>(&other);
    return o && o->myId == myId && o->myIsVisible == myIsVisible;
}

int32_t EmptyItem::hashCode() const
{
    return combine(myId.hashCode(), hashBool(myIsVisible));
}

std::string EmptyItem::toString() const
{
    return "EmptyItem(id=" + myId.toString() + ", isVisible =" + (myIsVisible ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::item
