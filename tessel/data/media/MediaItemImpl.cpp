#include "data/media/MediaItemImpl.h"

#include <typeinfo>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

MediaItemImpl::MediaItemImpl(MediaId id, int64_t timestamp, int32_t width, int32_t height,
                             std::optional<Coordinate> coordinate, bool screenshot, int32_t rating, bool favorite,
                             std::optional<double> digitalZoomRatio)
    : myId(std::move(id)), myTimestamp(timestamp), myWidth(width), myHeight(height), myCoordinate(coordinate),
      myScreenshot(screenshot), myRating(rating), myFavorite(favorite), myDigitalZoomRatio(digitalZoomRatio),
      myAspectRatio(static_cast<float>(width) / static_cast<float>(height))
{
}

bool MediaItemImpl::equals(const MediaItem& other) const
{
    if (this == &other)
        return true;
    if (typeid(other) != typeid(MediaItemImpl))
        return false;
    const auto& o = static_cast<const MediaItemImpl&>(other);
    return myId == o.myId && myTimestamp == o.myTimestamp && myWidth == o.myWidth && myHeight == o.myHeight
        && myCoordinate == o.myCoordinate && myScreenshot == o.myScreenshot && myRating == o.myRating
        && myFavorite == o.myFavorite && myDigitalZoomRatio == o.myDigitalZoomRatio;
}

int32_t MediaItemImpl::hashCode() const
{
    int32_t hash = myId.hashCode();
    hash = combine(hash, hashLong(myTimestamp));
    hash = combine(hash, myWidth);
    hash = combine(hash, myHeight);
    hash = combine(hash, myCoordinate ? myCoordinate->hashCode() : 0);
    hash = combine(hash, hashBool(myScreenshot));
    hash = combine(hash, myRating);
    hash = combine(hash, hashBool(myFavorite));
    hash = combine(hash, myDigitalZoomRatio ? hashDoubleNumber(*myDigitalZoomRatio) : 0);
    return hash;
}

std::string MediaItemImpl::toString() const
{
    return "MediaItem(id=" + myId.toString() + ", timestamp=" + std::to_string(myTimestamp)
        + ", width=" + std::to_string(myWidth) + ", height=" + std::to_string(myHeight)
        + ", coordinate=" + (myCoordinate ? myCoordinate->toString() : "null")
        + ", screenshot=" + (myScreenshot ? "true" : "false") + ", rating=" + std::to_string(myRating)
        + ", favorite=" + (myFavorite ? "true" : "false")
        + ", digitalZoomRatio=" + (myDigitalZoomRatio ? doubleText(*myDigitalZoomRatio) : "null") + ")";
}

} // namespace tessel::data
