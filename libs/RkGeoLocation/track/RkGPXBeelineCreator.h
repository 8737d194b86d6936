#pragma once

#include "RkGPXTrack.h"

// A flight line between two positions: points on the great circle, added
// until neighbours are less than 200 km apart.
class RKGEOLOCATION_EXPORT RkGPXBeelineCreator
{
public:
    // Halving the distance per level, 40 levels reach any pair on earth.
    static constexpr int MAXIMUM_DEPTH = 40;

    RkGPXBeelineCreator(const RkGeoPosition& start, const RkGeoPosition& end) : myStart(start), myEnd(end) {}
    virtual ~RkGPXBeelineCreator() = default;

    RkGPXTrack createBeeline(const QString& name) const;
    RkGeoPositionList createPoints() const;
    static QList<RkGPXTrackPoint> positions2trackPoints(const RkGeoPositionList& positions);
    RkGeoPositionList createIntermediatePoints() const { return intermediatePoints(0); }
    RkLongitude findLogicalCenterLongitude() const;
    RkGeoPosition estimateOptimalLatitude(const RkLongitude& longitude) const;

private:
    RkGeoPositionList intermediatePoints(int depth) const;
    // The great-circle midpoint; used where the search on the centre meridian
    // runs into its ±80° bound near the poles.
    RkGeoPosition sphericalMidpoint() const;

    RkGeoPosition myStart;
    RkGeoPosition myEnd;
};
