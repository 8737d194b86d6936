#include "clustering/util/HomeLocation.h"

#include <chrono>
#include <unordered_map>

#include "clustering/EventClusterer.h"
#include "geometry/geo/Geohash.h"
#include "geometry/geo/GeoFunctions.h"

namespace tessel::clustering::util {

std::optional<data::Coordinate> HomeLocation::estimate(const std::vector<data::MediaItemPtr>& items) const
{
    const std::vector<data::Event> events = EventClusterer().cluster(items, std::nullopt);
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::vector<std::vector<data::Coordinate>> groups;
    std::unordered_map<int64_t, size_t> groupOfCell;
    for (const data::Event& event : events) {
        if (!(now - event.startTimestamp() < span))
            continue;
        for (const data::Moment& moment : event.moments()) {
            const std::optional<data::Coordinate> centre = moment.coordinate();
            if (!centre)
                continue;
            const int64_t cell = data::Geohash(centre->lat(), centre->lon(), cellPrecision).value();
            const auto found = groupOfCell.find(cell);
            if (found == groupOfCell.end()) {
                groupOfCell.emplace(cell, groups.size());
                groups.push_back({*centre});
            } else {
                groups[found->second].push_back(*centre);
            }
        }
    }
    const std::vector<data::Coordinate>* best = nullptr;
    for (const auto& group : groups)
        if (!best || group.size() > best->size())
            best = &group;
    if (!best || best->size() <= static_cast<size_t>(minimum))
        return std::nullopt;
    return internal::geo::centerOf(*best);
}

} // namespace tessel::clustering::util
