#include "RkLongitudeList.h"

RkLongitude RkLongitudeList::average() const
{
    RkLongitude sum(0.0);
    for (const RkLongitude& longitude : *this)
        sum += longitude;
    return sum / double(size());
}

RkLongitude RkLongitudeList::easternBound() const
{
    if (isEmpty())
        return RkLongitude();
    RkLongitude bound = first();
    for (const RkLongitude& longitude : *this)
        if (bound < longitude)
            bound = longitude;
    return bound;
}

RkLongitude RkLongitudeList::westernBound() const
{
    if (isEmpty())
        return RkLongitude();
    RkLongitude bound = first();
    for (const RkLongitude& longitude : *this)
        if (longitude < bound)
            bound = longitude;
    return bound;
}

RkLongitudeList RkLongitudeList::onlyWesternHemisphere() const
{
    RkLongitudeList result;
    for (const RkLongitude& longitude : *this)
        if (longitude.isInWesternHemisphere())
            result.append(longitude);
    return result;
}

RkLongitudeList RkLongitudeList::onlyEasternHemisphere() const
{
    RkLongitudeList result;
    for (const RkLongitude& longitude : *this)
        if (longitude.isInEasternHemisphere())
            result.append(longitude);
    return result;
}

RkRange<RkLongitude> RkLongitudeList::effectiveRange() const
{
    const RkLongitudeList western = onlyWesternHemisphere();
    const RkLongitudeList eastern = onlyEasternHemisphere();
    if (western.isEmpty() || eastern.isEmpty())
        return naiveRange();
    if (western.average().absDistance(eastern.average()) <= RkGeoArc(180.0))
        return naiveRange();
    return RkRange<RkLongitude>(eastern.westernBound(), western.easternBound());
}
