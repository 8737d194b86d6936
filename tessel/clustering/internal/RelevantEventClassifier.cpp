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
    // Only the number of bursts matters: their times are enough, and photos
    // taken at the same instant never start a burst, whatever their order.
    std::vector<int64_t> times;
    for (const data::MediaItemPtr& item : items)
        if ((data::effectiveWidth(*item) > minimumExtent || data::effectiveHeight(*item) > minimumExtent)
            && !item->screenshot())
            times.push_back(item->timestamp());
    if (times.size() < static_cast<size_t>(minimumCount))
        return false;
    std::sort(times.begin(), times.end());
    size_t bursts = 1;
    for (size_t i = 1; i < times.size(); ++i)
        if (times[i] - times[i - 1] > burstInterval)
            ++bursts;
    return bursts >= static_cast<size_t>(minimumCount);
}

} // namespace tessel::clustering::internal
