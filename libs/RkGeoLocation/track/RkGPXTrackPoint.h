#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkGPXTrackPointImpl.h"

// One GPS fix: position, whole metres of elevation, time and description.
class RKGEOLOCATION_EXPORT RkGPXTrackPoint : public RkGPXTrackElement
{
public:
    RkGPXTrackPoint();
    RkGPXTrackPoint(const RkGeoPosition& position, int elevation, const QDateTime& timeStamp,
                    const QString& description);
    // A GPX "trkpt" (or "gpxx:rpt") element.
    explicit RkGPXTrackPoint(const QDomElement& element);
    ~RkGPXTrackPoint() override;
    RkGPXTrackPoint(const RkGPXTrackPoint& other);
    RkGPXTrackPoint(RkGPXTrackPoint&& other) noexcept;
    RkGPXTrackPoint& operator=(const RkGPXTrackPoint& other);
    RkGPXTrackPoint& operator=(RkGPXTrackPoint&& other) noexcept;

    RkGeoPosition position() const { return d->position; }
    int elevation() const { return d->elevation; }
    QDateTime timeStamp() const { return d->timeStamp; }
    QString description() const { return d->description; }
    // Exactly at (0, 0): what receivers write when they have no fix.
    bool isNull() const;
    bool operator==(const RkGPXTrackPoint& other) const;
    bool operator!=(const RkGPXTrackPoint& other) const { return !(*this == other); }

    void toXml(QDomElement& parent) const;
    // "longitude,latitude[,elevation[,milliseconds]]"
    QString toKml() const;
    static RkGPXTrackPoint decodeKml(const QString& text);

    RkGeoPositionList allPoints() const override { return d->allPoints(); }
    QList<RkGeoPositionList> chunkedPoints() const override { return d->chunkedPoints(); }
    bool isSinglePoint() const override { return d->isSinglePoint(); }
    RkGeoPosition firstPoint() const override { return d->firstPoint(); }
    RkGeoPosition lastPoint() const override { return d->lastPoint(); }
    QList<QDateTime> allTimeStamps() const override { return d->allTimeStamps(); }

private:
    QSharedDataPointer<RkGPXTrackPointImpl> d;
};
