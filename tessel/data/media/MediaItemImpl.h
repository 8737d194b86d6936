#pragma once

#include "data/media/MediaItem.h"

namespace tessel::data {

class MediaItemBuilder;

// The immutable media item; made only by MediaItemBuilder::build.
class TESSEL_EXPORT MediaItemImpl : public MediaItem
{
public:
    float aspectRatio() const override { return myAspectRatio; }
    const std::optional<Coordinate>& coordinate() const override { return myCoordinate; }
    std::optional<double> digitalZoomRatio() const override { return myDigitalZoomRatio; }
    bool favorite() const override { return myFavorite; }
    int32_t height() const override { return myHeight; }
    const MediaId& id() const override { return myId; }
    int32_t rating() const override { return myRating; }
    bool screenshot() const override { return myScreenshot; }
    int64_t timestamp() const override { return myTimestamp; }
    int32_t width() const override { return myWidth; }

    bool equals(const MediaItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    friend class MediaItemBuilder;
    MediaItemImpl(MediaId id, int64_t timestamp, int32_t width, int32_t height, std::optional<Coordinate> coordinate,
                  bool screenshot, int32_t rating, bool favorite, std::optional<double> digitalZoomRatio);

    MediaId myId;
    int64_t myTimestamp;
    int32_t myWidth;
    int32_t myHeight;
    std::optional<Coordinate> myCoordinate;
    bool myScreenshot;
    int32_t myRating;
    bool myFavorite;
    std::optional<double> myDigitalZoomRatio;
    float myAspectRatio;
};

} // namespace tessel::data
