#include "data/MediaItem.h"

#include "util/internal/Hashing.h"
#include "util/internal/Text.h"

namespace tessel::data {

MediaItem::~MediaItem() = default;

bool listEquals(const std::vector<MediaItemPtr>& a, const std::vector<MediaItemPtr>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !a[i]->equals(*b[i]))
            return false;
    return true;
}

int32_t listHash(const std::vector<MediaItemPtr>& items)
{
    return util::internal::hashList(items, [](const MediaItemPtr& item) { return item->hashCode(); });
}

std::string listText(const std::vector<MediaItemPtr>& items)
{
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const MediaItemPtr& item : items)
        texts.push_back(item->toString());
    return util::internal::joinList(texts);
}

} // namespace tessel::data
