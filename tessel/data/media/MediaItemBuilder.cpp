#include "data/media/MediaItemBuilder.h"

#include "data/media/MediaItemImpl.h"
#include "base/Failure.h"
#include "base/InvalidArgument.h"

namespace tessel::data {

MediaItemBuilder::MediaItemBuilder(const MediaItem& item)
    : myId(item.id()), myWidth(item.width()), myHeight(item.height()), myTimestamp(item.timestamp()),
      myCoordinate(item.coordinate()), myScreenshot(item.screenshot()), myRating(item.rating()),
      myFavorite(item.favorite()), myDigitalZoomRatio(item.digitalZoomRatio())
{
}

MediaItemPtr MediaItemBuilder::build() const
{
    if (!myId)
        throw internal::InvalidArgument("Required id was null.");
    const std::string idText = myId->toString();
    if (!myWidth)
        throw internal::InvalidArgument("Required width was null. ID: " + idText);
    if (!myHeight)
        throw internal::InvalidArgument("Required height was null. ID: " + idText);
    const int64_t timestamp = myTimestamp && *myTimestamp >= 0 ? *myTimestamp : 0;
    const int32_t rating = myRating && *myRating >= -1 && *myRating <= 5 ? *myRating : 0;
    const std::optional<double> zoom =
        myDigitalZoomRatio && !(*myDigitalZoomRatio < 0.0) && *myDigitalZoomRatio == *myDigitalZoomRatio
        ? myDigitalZoomRatio
        : std::nullopt;
    if (*myWidth < 1)
        throw internal::InvalidArgument("Width must be greater than 0 but was " + std::to_string(*myWidth) + ". ID: "
                                        + idText);
    if (*myHeight < 1)
        throw internal::InvalidArgument("Height must be greater than 0 but was " + std::to_string(*myHeight)
                                        + ". ID: " + idText);
    return MediaItemPtr(new MediaItemImpl(*myId, timestamp, *myWidth, *myHeight, myCoordinate,
                                          myScreenshot.value_or(false), rating, myFavorite.value_or(false), zoom));
}

MediaItemPtr MediaItemBuilder::buildOrNull() const
{
    try {
        return build();
    } catch (const internal::Failure&) {
        return nullptr;
    }
}

} // namespace tessel::data
