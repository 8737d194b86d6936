#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/media/MediaItem.h"
#include "data/ids/MomentId.h"

namespace tessel::data {

// A short run of photos taken together; keeps the items in the given order.
class TESSEL_EXPORT Moment
{
public:
    Moment(MomentId id, std::vector<MediaItemPtr> mediaItems);
    // The moment of the items, identified by MomentId::fromMediaIds of their ids.
    static Moment fromMediaItems(std::vector<MediaItemPtr> mediaItems);

    const MomentId& id() const { return myId; }
    const std::vector<MediaItemPtr>& mediaItems() const { return myMediaItems; }
    // The centre of the located items; nothing when none is located.
    std::optional<Coordinate> coordinate() const;
    // 0 without items.
    int64_t startTimestamp() const;
    int64_t endTimestamp() const;
    int64_t medianTimestamp() const;

    bool operator==(const Moment& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    MomentId myId;
    std::vector<MediaItemPtr> myMediaItems;
};

// True when at least one item has a coordinate.
TESSEL_EXPORT bool hasCoordinate(const Moment& moment);

} // namespace tessel::data
