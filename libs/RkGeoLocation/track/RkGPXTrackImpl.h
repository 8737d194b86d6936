#pragma once

#include <QSharedData>

#include "RkGPXTrack.h"

// The shared state of RkGPXTrack.
class RkGPXTrackImpl : public RkGPXTrackElement, public QSharedData
{
public:
    RkGPXTrackImpl() = default;

    void setDescription(const QString& text) { description = text; }
    void setSegments(const QList<RkGPXTrackSegment>& list) { segments = list; }
    // Segments without points are left out.
    void addSegment(const RkGPXTrackSegment& segment)
    {
        if (segment.isValid())
            segments.append(segment);
    }
    int countPoints() const
    {
        int count = 0;
        for (const RkGPXTrackSegment& segment : segments)
            count += segment.count();
        return count;
    }

    RkGeoPositionList allPoints() const override
    {
        RkGeoPositionList positions;
        positions.reserve(countPoints());
        for (const RkGPXTrackSegment& segment : segments)
            positions.append(segment.allPoints());
        return positions;
    }
    QList<RkGeoPositionList> chunkedPoints() const override
    {
        QList<RkGeoPositionList> chunks;
        for (const RkGPXTrackSegment& segment : segments)
            chunks.append(segment.chunkedPoints());
        return chunks;
    }
    bool isSinglePoint() const override { return segments.size() == 1 && segments.first().count() == 1; }
    RkGeoPosition firstPoint() const override
    {
        return segments.isEmpty() ? RkGeoPosition() : segments.first().firstPoint();
    }
    RkGeoPosition lastPoint() const override { return segments.isEmpty() ? RkGeoPosition() : segments.last().lastPoint(); }
    QList<QDateTime> allTimeStamps() const override
    {
        QList<QDateTime> stamps;
        for (const RkGPXTrackSegment& segment : segments)
            stamps.append(segment.allTimeStamps());
        return stamps;
    }

    QString name;
    QString description;
    RkGPXTrackShape shape = GPX_SHAPE_LINESTRING;
    QList<RkGPXTrackSegment> segments;
    QList<RkGPXTrack> enclaves;
};
