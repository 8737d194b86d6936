#pragma once

#include <QSharedData>

#include "RkGPXTrackElement.h"

// The shared state of RkGPXTrackPoint.
class RkGPXTrackPointImpl : public RkGPXTrackElement, public QSharedData
{
public:
    RkGPXTrackPointImpl() = default;
    RkGPXTrackPointImpl(const RkGeoPosition& thePosition, int theElevation, const QDateTime& theTimeStamp,
                        const QString& theDescription)
        : position(thePosition), elevation(theElevation), timeStamp(theTimeStamp), description(theDescription)
    {
    }

    RkGeoPositionList allPoints() const override { return RkGeoPositionList({position}); }
    QList<RkGeoPositionList> chunkedPoints() const override { return {allPoints()}; }
    bool isSinglePoint() const override { return true; }
    RkGeoPosition firstPoint() const override { return position; }
    RkGeoPosition lastPoint() const override { return position; }
    QList<QDateTime> allTimeStamps() const override { return {timeStamp}; }

    RkGeoPosition position;
    int elevation = 0;
    QDateTime timeStamp;
    QString description;
};
