#include "layout/composition/data/LayoutGroupImpl.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::item {

using namespace util::internal;

LayoutGroupImpl::LayoutGroupImpl(data::LayoutItemId id, std::vector<data::LayoutItemPtr> children, float width,
                                 float height)
    : myId(std::move(id)), myChildren(std::move(children)), myWidth(width), myHeight(height)
{
}

bool LayoutGroupImpl::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const LayoutGroupImpl*>(&other);
    if (!o || !(o->myId == myId) || o->myWidth != myWidth || o->myHeight != myHeight ||
        o->myChildren.size() != myChildren.size())
        return false;
    for (size_t i = 0; i < myChildren.size(); ++i)
        if (!myChildren[i]->equals(*o->myChildren[i]))
            return false;
    return true;
}

int32_t LayoutGroupImpl::hashCode() const
{
    int32_t h = myId.hashCode();
    h = combine(h, hashList(myChildren, [](const data::LayoutItemPtr& c) { return c->hashCode(); }));
    h = combine(h, hashFloatNumber(myWidth));
    return combine(h, hashFloatNumber(myHeight));
}

std::string LayoutGroupImpl::toString() const
{
    std::string children;
    for (const auto& c : myChildren)
        children += (children.empty() ? "" : ", ") + c->toString();
    return "LayoutGroup(id=" + myId.toString() + ", children=[" + children + "], width=" + floatText(myWidth) +
           ", height=" + floatText(myHeight) + ")";
}

} // namespace tessel::layout::composition::item
