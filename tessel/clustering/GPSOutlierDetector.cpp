#include "clustering/GPSOutlierDetector.h"

#include <algorithm>
#include <cstdlib>

#include "geometry/geo/GeoFunctions.h"

namespace tessel::internal::geo {

namespace {
// The speed test applies only to photos taken less than ten minutes apart.
constexpr int64_t theMaxTimeDifference = 600000;
constexpr double theMillisecondsPerHour = 3600000.0;
} // namespace

CoordinateTable GPSOutlierDetector::filterOutliers(const std::vector<data::MediaItemPtr>& items) const
{
    // Lists in order already, as the clusterers pass them, are used as they are.
    const bool inOrder = std::is_sorted(items.begin(), items.end(), [](const data::MediaItemPtr& a, const data::MediaItemPtr& b) {
        return a->timestamp() < b->timestamp();
    });
    const std::vector<data::MediaItemPtr> sortedCopy = inOrder ? std::vector<data::MediaItemPtr>() : data::sortedByTime(items);
    const std::vector<data::MediaItemPtr>& sorted = inOrder ? items : sortedCopy;
    CoordinateTable table;
    table.reserve(sorted.size());
    for (const data::MediaItemPtr& item : sorted)
        table[item->id().value()] = item->coordinate();
    for (size_t i = 1; i + 1 < sorted.size(); ++i) {
        const data::MediaItem& p = *sorted[i - 1];
        const data::MediaItem& m = *sorted[i];
        const data::MediaItem& s = *sorted[i + 1];
        if (!p.coordinate() || !m.coordinate())
            continue;
        const int64_t dt = std::llabs(p.timestamp() - m.timestamp());
        if (!(dt < theMaxTimeDifference))
            continue;
        const double d = haversineDistance(*p.coordinate(), *m.coordinate());
        if (!(d > 0.0))
            continue;
        const double speed = d / (static_cast<double>(dt) / theMillisecondsPerHour);
        if (!(speed > static_cast<double>(myMaxSpeedKmh)))
            continue;
        const bool currentIsOutlier = s.coordinate()
            && haversineDistance(*s.coordinate(), *m.coordinate()) > haversineDistance(*s.coordinate(), *p.coordinate());
        table[currentIsOutlier ? m.id().value() : p.id().value()] = std::nullopt;
    }
    return table;
}

} // namespace tessel::internal::geo
