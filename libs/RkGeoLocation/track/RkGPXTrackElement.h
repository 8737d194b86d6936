#pragma once

#include <QDateTime>
#include <QList>

#include "RkGeoLocationExport.h"
#include "RkGeoPositionList.h"
#include "RkRange.h"

// Everything made of GPS points: points, segments, tracks, selections. Users ask
// for points, ends, time stamps and extents without knowing the kind.
class RKGEOLOCATION_EXPORT RkGPXTrackElement
{
public:
    virtual ~RkGPXTrackElement() = default;

    virtual RkGeoPositionList allPoints() const = 0;
    virtual QList<RkGeoPositionList> chunkedPoints() const = 0;
    virtual bool isSinglePoint() const { return allPoints().size() == 1; }
    virtual RkGeoPosition firstPoint() const = 0;
    virtual RkGeoPosition lastPoint() const = 0;
    // One per point, null ones included.
    virtual QList<QDateTime> allTimeStamps() const = 0;

    RkRange<QDateTime> timeFrame() const;
    RkGeoPositionRect boundingBox() const { return allPoints().boundingBox(); }

    // At most seven digits after the point count: more is noise of the
    // receivers, and it keeps texts written and read back equal. 0 for no number.
    static double safeDouble(const QString& text);
};
