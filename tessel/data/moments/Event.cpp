#include "data/moments/Event.h"

#include <algorithm>

#include "geometry/geo/GeoFunctions.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

Event::Event(EventId id, std::vector<Moment> moments, bool relevant)
    : myId(std::move(id)), myMoments(std::move(moments)), myRelevant(relevant)
{
    for (const Moment& moment : myMoments)
        myMediaItems.insert(myMediaItems.end(), moment.mediaItems().begin(), moment.mediaItems().end());
}

std::optional<Coordinate> Event::coordinate() const
{
    std::vector<Coordinate> centres;
    for (const Moment& moment : myMoments)
        if (auto centre = moment.coordinate())
            centres.push_back(*centre);
    return internal::geo::centerOf(centres);
}

int64_t Event::startTimestamp() const
{
    return earliestTimestamp(myMediaItems);
}

int64_t Event::endTimestamp() const
{
    return latestTimestamp(myMediaItems);
}

bool Event::operator==(const Event& other) const
{
    return myId == other.myId && myRelevant == other.myRelevant && myMoments == other.myMoments
        && listEquals(myMediaItems, other.myMediaItems);
}

int32_t Event::hashCode() const
{
    int32_t hash = myId.hashCode();
    hash = combine(hash, hashBool(myRelevant));
    hash = combine(hash, hashList(myMoments, [](const Moment& m) { return m.hashCode(); }));
    return combine(hash, listHash(myMediaItems));
}

std::string Event::toString() const
{
    const std::string moments = joinListOf(myMoments, [](const Moment& moment) { return moment.toString(); });
    return "Event(id=" + myId.toString() + ", moments=" + moments + ", mediaItems="
        + listText(myMediaItems) + ", relevant=" + (myRelevant ? "true" : "false") + ")";
}

bool hasCoordinate(const Event& event)
{
    return anyHasCoordinate(event.mediaItems());
}

bool isAtHome(const Event& event, const std::optional<Coordinate>& home)
{
    if (!home)
        return false;
    const std::optional<Coordinate> centre = event.coordinate();
    return centre && internal::geo::haversineDistance(*centre, *home) <= 0.08;
}

} // namespace tessel::data
