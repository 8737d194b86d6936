#pragma once

#include <QDomElement>

#include "RkGPXTrackPoint.h"
#include "RkIntRange.h"

// An unbroken run of track points.
class RKGEOLOCATION_EXPORT RkGPXTrackSegment : public RkGPXTrackElement
{
public:
    RkGPXTrackSegment() = default;
    RkGPXTrackSegment(const QList<RkGPXTrackPoint>& points) : myPoints(points) {}
    RkGPXTrackSegment(const RkGPXTrackPoint& point) : myPoints({point}) {}
    // A "trkseg" (project or GPX form) or a GPX route point with its extension.
    explicit RkGPXTrackSegment(const QDomElement& element);

    QList<RkGPXTrackPoint> trackPoints() const { return myPoints; }
    int count() const { return int(myPoints.size()); }
    bool isValid() const { return !myPoints.isEmpty(); }
    bool operator==(const RkGPXTrackSegment& other) const { return myPoints == other.myPoints; }
    bool operator!=(const RkGPXTrackSegment& other) const { return !(*this == other); }

    // The project form: "trkseg" with one "compressedPoints".
    void toXml(QDomElement& parent) const;
    QString toKml() const;
    static RkGPXTrackSegment decodeKml(const QString& text);
    // Compact point texts separated by any white space; points at (0, 0) are dropped.
    static QList<RkGPXTrackPoint> decodeTrackPoints(const QString& text);
    void decodeGarminGPX(const QDomElement& extensions);

    RkGeoPositionList collectBlock(const RkIntRange& range) const;
    static bool weAreaRunningInMainThread();

    RkGeoPositionList allPoints() const override;
    // In the main thread in parallel blocks, elsewhere as one block.
    QList<RkGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override { return myPoints.size() == 1; }
    RkGeoPosition firstPoint() const override;
    RkGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

private:
    QList<RkGPXTrackPoint> myPoints;
};
