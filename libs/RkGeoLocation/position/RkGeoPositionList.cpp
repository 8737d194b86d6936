#include "RkGeoPositionList.h"

RkGeoPositionRect RkGeoPositionList::boundingBox() const
{
    RkGeoPositionRect box;
    for (const RkGeoPosition& position : *this)
        box.expandTo(position);
    return box;
}

RkGeoPosition RkGeoPositionList::average() const
{
    RkGeoPosition sum = RkGeoPosition::null();
    for (const RkGeoPosition& position : *this)
        sum += position;
    return sum / double(size());
}

RkLongitudeList RkGeoPositionList::longitudes() const
{
    RkLongitudeList result;
    result.reserve(size());
    for (const RkGeoPosition& position : *this)
        result.append(position.longitude());
    return result;
}

RkLatitudeList RkGeoPositionList::latitudes() const
{
    RkLatitudeList result;
    result.reserve(size());
    for (const RkGeoPosition& position : *this)
        result.append(position.latitude());
    return result;
}

QPainterPath RkGeoPositionList::toPainterPath() const
{
    QPainterPath path;
    if (isEmpty())
        return path;
    path.moveTo(first().toPointF());
    for (qsizetype i = 1; i < size(); ++i)
        path.lineTo(at(i).toPointF());
    return path;
}

RkGeoPositionList RkGeoPositionList::filterStrayPositions(double factor, bool strays, int minimumCount) const
{
    if (size() < minimumCount)
        return *this;
    const RkGeoPosition mean = average();
    const RkGeoPosition middle = center();
    RkGeoPositionList result;
    for (const RkGeoPosition& position : *this) {
        const double toAverage = position.distance(mean);
        const double toCenter = position.distance(middle);
        if ((toAverage > factor * toCenter) == strays)
            result.append(position);
    }
    return result;
}
