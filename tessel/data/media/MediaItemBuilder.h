#pragma once

#include <cstdint>
#include <optional>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"
#include "data/ids/MediaId.h"
#include "data/media/MediaItem.h"

namespace tessel::data {

// The only way to make a MediaItemImpl; validates and normalises in build().
class TESSEL_EXPORT MediaItemBuilder
{
public:
    MediaItemBuilder() = default;
    // Reads the nine properties through the interface.
    explicit MediaItemBuilder(const MediaItem& item);

    const std::optional<MediaId>& id() const { return myId; }
    std::optional<int32_t> width() const { return myWidth; }
    std::optional<int32_t> height() const { return myHeight; }
    std::optional<int64_t> timestamp() const { return myTimestamp; }
    const std::optional<Coordinate>& coordinate() const { return myCoordinate; }
    std::optional<bool> screenshot() const { return myScreenshot; }
    std::optional<int32_t> rating() const { return myRating; }
    std::optional<bool> favorite() const { return myFavorite; }
    std::optional<double> digitalZoomRatio() const { return myDigitalZoomRatio; }

    MediaItemBuilder& setId(std::optional<MediaId> value) { myId = std::move(value); return *this; }
    MediaItemBuilder& setTimestamp(std::optional<int64_t> value) { myTimestamp = value; return *this; }
    MediaItemBuilder& setWidth(std::optional<int32_t> value) { myWidth = value; return *this; }
    MediaItemBuilder& setHeight(std::optional<int32_t> value) { myHeight = value; return *this; }
    MediaItemBuilder& setCoordinate(std::optional<Coordinate> value) { myCoordinate = value; return *this; }
    MediaItemBuilder& setScreenshot(std::optional<bool> value) { myScreenshot = value; return *this; }
    MediaItemBuilder& setRating(std::optional<int32_t> value) { myRating = value; return *this; }
    MediaItemBuilder& setFavorite(std::optional<bool> value) { myFavorite = value; return *this; }
    MediaItemBuilder& setDigitalZoomRatio(std::optional<double> value) { myDigitalZoomRatio = value; return *this; }

    // Fails as an invalid argument for a missing id, width or height and for
    // a width or height below 1; out-of-range optional values are normalised.
    MediaItemPtr build() const;
    // build(), or nothing when it fails.
    MediaItemPtr buildOrNull() const;

private:
    std::optional<MediaId> myId;
    std::optional<int32_t> myWidth;
    std::optional<int32_t> myHeight;
    std::optional<int64_t> myTimestamp;
    std::optional<Coordinate> myCoordinate;
    std::optional<bool> myScreenshot;
    std::optional<int32_t> myRating;
    std::optional<bool> myFavorite;
    std::optional<double> myDigitalZoomRatio;
};

} // namespace tessel::data
