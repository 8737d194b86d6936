#include "RkGPXTrackSmoothing.h"

#include <cmath>

RkGPXTrackSmoothing::RkGPXTrackSmoothing(QPointF* points, int count, double strength, int segments)
    : myPoints(points), myCount(count), myStrength(strength), mySegments(estimateFixPoints(segments, count))
{
}

int RkGPXTrackSmoothing::estimateFixPoints(int wanted, int count)
{
    const int segments = qMin(wanted, count);
    return segments <= 0 ? 1 : segments;
}

double RkGPXTrackSmoothing::delta(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

int RkGPXTrackSmoothing::fixPoint(int d) const
{
    return int(qint64(myCount) * d / mySegments - 1);
}

void RkGPXTrackSmoothing::smoothPoint(int index, int before, int after)
{
    const QPointF point = myPoints[index];
    const QPointF a = myPoints[before];
    const QPointF b = myPoints[after];
    const double toA = delta(point, a);
    const double toB = delta(point, b);
    // On both fix points at once the chord point is the point itself.
    const QPointF chord = toA + toB > 0.0 ? mix(a, b, partOf(toB, toA)) : point;
    myPoints[index] = mix(point, chord, myStrength);
}

void RkGPXTrackSmoothing::run()
{
    if (myCount <= 2 || myCount / mySegments == 1)
        return;
    int before = 0;
    for (int d = 1; d <= mySegments; ++d) {
        const int after = d == mySegments ? myCount - 1 : fixPoint(d);
        for (int i = before + 1; i < after; ++i)
            smoothPoint(i, before, after);
        before = after;
    }
}
