#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/moments/Event.h"
#include "data/media/MediaItem.h"

namespace tessel::clustering {

// Day key text ("yyyy-MM-dd", UTC) to that day's items, in order of creation.
using DayGroups = std::vector<std::pair<std::string, std::vector<data::MediaItemPtr>>>;

// Groups photos taken after midnight with the previous day as long as they
// follow that day's last anchor photo by less than four hours.
TESSEL_EXPORT DayGroups groupByDay(const std::vector<data::MediaItemPtr>& items);

// Turns a photo collection into events (a day trip, a wedding, a week of
// holiday), each with its moments and a relevance flag. An optional home
// cuts outings from home readily and keeps trips away together across days.
// Keeps no state between calls.
class TESSEL_EXPORT EventClusterer
{
public:
    EventClusterer() = default;

    // Every item lies in exactly one event and one of its moments.
    std::vector<data::Event> cluster(const std::vector<data::MediaItemPtr>& items,
                                     const std::optional<data::Coordinate>& home = std::nullopt) const;
};

} // namespace tessel::clustering
