#pragma once

#include <QList>
#include <QPainterPath>
#include <initializer_list>

#include "RkGeoPositionRect.h"
#include "RkLatitudeList.h"
#include "RkLongitudeList.h"

class RKGEOLOCATION_EXPORT RkGeoPositionList : public QList<RkGeoPosition>
{
public:
    RkGeoPositionList() = default;
    RkGeoPositionList(std::initializer_list<RkGeoPosition> positions) : QList<RkGeoPosition>(positions) {}
    RkGeoPositionList(const QList<RkGeoPosition>& positions) : QList<RkGeoPosition>(positions) {}
    virtual ~RkGeoPositionList() = default;

    // The rectangle around the valid positions; unset when there is none.
    RkGeoPositionRect boundingBox() const;
    RkGeoPosition center() const { return boundingBox().center(); }
    RkGeoPosition average() const;
    RkLongitudeList longitudes() const;
    RkLatitudeList latitudes() const;
    // x = longitude, y = latitude, in degrees.
    QPainterPath toPainterPath() const;
    // A far-away position pulls the bounding box's centre much more than the
    // average, so it lies farther than factor x its distance to the centre
    // from the average. Keeps the others (or, with strays, only those).
    RkGeoPositionList filterStrayPositions(double factor, bool strays, int minimumCount) const;
};
