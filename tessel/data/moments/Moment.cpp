#include "data/moments/Moment.h"

#include <algorithm>

#include "geometry/geo/GeoFunctions.h"
#include "util/Hashing.h"
#include "util/VectorFunctions.h"

namespace tessel::data {

Moment::Moment(MomentId id, std::vector<MediaItemPtr> mediaItems)
    : myId(std::move(id)), myMediaItems(std::move(mediaItems))
{
}

Moment Moment::fromMediaItems(std::vector<MediaItemPtr> mediaItems)
{
    std::vector<MediaId> ids;
    ids.reserve(mediaItems.size());
    for (const MediaItemPtr& item : mediaItems)
        ids.push_back(item->id());
    return Moment(MomentId::fromMediaIds(ids), std::move(mediaItems));
}

std::optional<Coordinate> Moment::coordinate() const
{
    std::vector<Coordinate> located;
    for (const MediaItemPtr& item : myMediaItems)
        if (item->coordinate())
            located.push_back(*item->coordinate());
    return internal::geo::centerOf(located);
}

int64_t Moment::startTimestamp() const
{
    return earliestTimestamp(myMediaItems);
}

int64_t Moment::endTimestamp() const
{
    return latestTimestamp(myMediaItems);
}

int64_t Moment::medianTimestamp() const
{
    std::vector<int64_t> timestamps;
    timestamps.reserve(myMediaItems.size());
    for (const MediaItemPtr& item : myMediaItems)
        timestamps.push_back(item->timestamp());
    return util::internal::median(timestamps).value_or(0);
}

bool Moment::operator==(const Moment& other) const
{
    return myId == other.myId && listEquals(myMediaItems, other.myMediaItems);
}

int32_t Moment::hashCode() const
{
    return util::internal::combine(myId.hashCode(), listHash(myMediaItems));
}

std::string Moment::toString() const
{
    return "Moment(id=" + myId.toString() + ", mediaItems=" + listText(myMediaItems) + ")";
}

bool hasCoordinate(const Moment& moment)
{
    return anyHasCoordinate(moment.mediaItems());
}

} // namespace tessel::data
