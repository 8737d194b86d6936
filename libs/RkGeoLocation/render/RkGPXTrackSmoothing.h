#pragma once

#include <QPointF>

#include "RkGeoLocationExport.h"

// Pulls projected track points toward the chords between fix points, in place.
class RKGEOLOCATION_EXPORT RkGPXTrackSmoothing
{
public:
    // strength: weight of each point's own position (1 keeps it, 0 puts it on its chord).
    RkGPXTrackSmoothing(QPointF* points, int count, double strength, int segments);
    virtual ~RkGPXTrackSmoothing() = default;

    static int estimateFixPoints(int wanted, int count);
    void run();

    static double delta(const QPointF& a, const QPointF& b);
    static QPointF mix(const QPointF& p, const QPointF& q, double x) { return x * p + (1.0 - x) * q; }
    static double partOf(double a, double b) { return a / (a + b); }
    void smoothPoint(int index, int before, int after);
    // Index of the d-th fix point; wide arithmetic, since n·d overflows an int
    // for long tracks with many segments.
    int fixPoint(int d) const;

private:
    QPointF* myPoints;
    int myCount;
    double myStrength;
    int mySegments;
};
