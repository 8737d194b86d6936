#include "clustering/internal/RelevantEventClassifier.h"

#include <algorithm>

#include "data/media/MediaItemFunctions.h"

namespace tessel::clustering::internal {

std::vector<std::vector<data::MediaItemPtr>> RelevantEventClassifier::clusterByTimeInterval(
    const std::vector<data::MediaItemPtr>& items) const
{
    const std::vector<data::MediaItemPtr> sorted = data::sortedByTime(items);
    std::vector<std::vector<data::MediaItemPtr>> bursts;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i]->timestamp() - sorted[i - 1]->timestamp() > burstInterval)
            bursts.emplace_back();
        bursts.back().push_back(sorted[i]);
    }
    return bursts;
}

bool RelevantEventClassifier::classify(const std::vector<data::MediaItemPtr>& items) const
{
    std::vector<data::MediaItemPtr> qualifying;
    for (const data::MediaItemPtr& item : items)
        if ((data::effectiveWidth(*item) > minimumExtent || data::effectiveHeight(*item) > minimumExtent)
            && !item->screenshot())
            qualifying.push_back(item);
    if (qualifying.size() < static_cast<size_t>(minimumCount))
        return false;
    return clusterByTimeInterval(qualifying).size() >= static_cast<size_t>(minimumCount);
}

} // namespace tessel::clustering::internal
