#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/ids/MediaId.h"

namespace tessel::data {

// One photo or video as the layout engine sees it (read-only).
class TESSEL_EXPORT MediaItem
{
public:
    virtual ~MediaItem();

    virtual float aspectRatio() const = 0;
    virtual const std::optional<Coordinate>& coordinate() const = 0;
    virtual std::optional<double> digitalZoomRatio() const = 0;
    virtual bool favorite() const = 0;
    virtual int32_t height() const = 0;
    virtual const MediaId& id() const = 0;
    virtual int32_t rating() const = 0;
    virtual bool screenshot() const = 0;
    virtual int64_t timestamp() const = 0;
    virtual int32_t width() const = 0;

    // Equal only to an object of exactly the same class with equal fields.
    virtual bool equals(const MediaItem& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

using MediaItemPtr = std::shared_ptr<const MediaItem>;

// Element by element with equals.
TESSEL_EXPORT bool listEquals(const std::vector<MediaItemPtr>& a, const std::vector<MediaItemPtr>& b);
TESSEL_EXPORT int32_t listHash(const std::vector<MediaItemPtr>& items);
TESSEL_EXPORT std::string listText(const std::vector<MediaItemPtr>& items);
// The earliest and the latest timestamp of the items; 0 without items.
TESSEL_EXPORT int64_t earliestTimestamp(const std::vector<MediaItemPtr>& items);
TESSEL_EXPORT int64_t latestTimestamp(const std::vector<MediaItemPtr>& items);
// True when at least one item has a coordinate.
TESSEL_EXPORT bool anyHasCoordinate(const std::vector<MediaItemPtr>& items);
// A copy in time order; items of the same time keep their order.
TESSEL_EXPORT std::vector<MediaItemPtr> sortedByTime(const std::vector<MediaItemPtr>& items);
// A copy in time order, items of the same time in the order of their ids.
TESSEL_EXPORT std::vector<MediaItemPtr> sortedByTimeAndId(const std::vector<MediaItemPtr>& items);

} // namespace tessel::data
