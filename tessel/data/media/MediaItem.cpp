#include "data/media/MediaItem.h"

#include <algorithm>

#include "util/Hashing.h"
#include "util/Text.h"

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
    return util::internal::joinListOf(items, [](const MediaItemPtr& item) { return item->toString(); });
}

int64_t earliestTimestamp(const std::vector<MediaItemPtr>& items)
{
    if (items.empty())
        return 0;
    int64_t result = items.front()->timestamp();
    for (const MediaItemPtr& item : items)
        result = std::min(result, item->timestamp());
    return result;
}

int64_t latestTimestamp(const std::vector<MediaItemPtr>& items)
{
    if (items.empty())
        return 0;
    int64_t result = items.front()->timestamp();
    for (const MediaItemPtr& item : items)
        result = std::max(result, item->timestamp());
    return result;
}

bool anyHasCoordinate(const std::vector<MediaItemPtr>& items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const MediaItemPtr& item) { return item->coordinate().has_value(); });
}

std::vector<MediaItemPtr> sortedByTime(const std::vector<MediaItemPtr>& items)
{
    const auto earlier = [](const MediaItemPtr& a, const MediaItemPtr& b) { return a->timestamp() < b->timestamp(); };
    std::vector<MediaItemPtr> sorted = items;
    // Callers often pass lists in order already; a stable sort would keep them as they are.
    if (!std::is_sorted(sorted.begin(), sorted.end(), earlier))
        std::stable_sort(sorted.begin(), sorted.end(), earlier);
    return sorted;
}

std::vector<MediaItemPtr> sortedByTimeAndId(const std::vector<MediaItemPtr>& items)
{
    const auto earlier = [](const MediaItemPtr& a, const MediaItemPtr& b) {
        if (a->timestamp() != b->timestamp())
            return a->timestamp() < b->timestamp();
        return a->id() < b->id();
    };
    std::vector<MediaItemPtr> sorted = items;
    if (!std::is_sorted(sorted.begin(), sorted.end(), earlier))
        std::stable_sort(sorted.begin(), sorted.end(), earlier);
    return sorted;
}

} // namespace tessel::data
