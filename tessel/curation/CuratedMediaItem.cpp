#include "curation/CuratedMediaItem.h"

#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::curation {

bool listEquals(const CuratedMediaItemList& a, const CuratedMediaItemList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!CuratedItemEqual()(a[i], b[i]))
            return false;
    return true;
}

int32_t listHash(const CuratedMediaItemList& items)
{
    return util::internal::hashList(items, [](const CuratedMediaItemPtr& item) { return item ? item->hashCode() : 0; });
}

std::string listText(const CuratedMediaItemList& items)
{
    return util::internal::joinListOf(items,
                                      [](const CuratedMediaItemPtr& item) { return item ? item->toString() : "null"; });
}

size_t CuratedItemHash::operator()(const CuratedMediaItemPtr& item) const
{
    return item ? static_cast<size_t>(static_cast<uint32_t>(item->hashCode())) : 0;
}

bool CuratedItemEqual::operator()(const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) const
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->equals(static_cast<const data::MediaItem&>(*b));
}

} // namespace tessel::curation
