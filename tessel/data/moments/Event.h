#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/ids/EventId.h"
#include "data/media/MediaItem.h"
#include "data/moments/Moment.h"

namespace tessel::data {

// A run of moments that belong to one occasion.
class TESSEL_EXPORT Event
{
public:
    // mediaItems becomes the items of all moments, moment after moment.
    Event(EventId id, std::vector<Moment> moments, bool relevant);

    const EventId& id() const { return myId; }
    const std::vector<Moment>& moments() const { return myMoments; }
    const std::vector<MediaItemPtr>& mediaItems() const { return myMediaItems; }
    bool relevant() const { return myRelevant; }
    // The centre of the moments' centres, each located moment counted once.
    std::optional<Coordinate> coordinate() const;
    int64_t startTimestamp() const;
    int64_t endTimestamp() const;

    bool operator==(const Event& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    EventId myId;
    std::vector<Moment> myMoments;
    std::vector<MediaItemPtr> myMediaItems;
    bool myRelevant;
};

// True when at least one of the event's items has a coordinate.
TESSEL_EXPORT bool hasCoordinate(const Event& event);
// The event's centre lies at most 0.08 km from the home.
TESSEL_EXPORT bool isAtHome(const Event& event, const std::optional<Coordinate>& home);

} // namespace tessel::data
