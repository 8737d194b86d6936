#include "layout/composition/data/TextItem.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

TextItem::TextItem(data::LayoutItemId id) : myId(std::move(id))
{
}

bool TextItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const TextItem*>(&other);
    return o && o->myId == myId;
}

int32_t TextItem::hashCode() const
{
    return myId.hashCode();
}

std::string TextItem::toString() const
{
    return "TextItem(id=" + myId.toString() + ")";
}

} // namespace tessel::layout::composition::item
