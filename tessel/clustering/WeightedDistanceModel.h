#pragma once

#include <vector>

#include "TesselExport.h"
#include "data/media/MediaItem.h"
#include "clustering/GPSOutlierDetector.h"
#include "util/ExponentialDistribution.h"

namespace tessel::internal::distancemetrics {

// How far apart two photos of one collection are in time and space, between
// 0 and 1, fitted to the collection it is built from.
class TESSEL_EXPORT WeightedDistanceModel
{
public:
    explicit WeightedDistanceModel(const std::vector<data::MediaItemPtr>& items);

    const math::ExponentialDistribution& timeDistribution() const { return myTimeDistribution; }
    const math::ExponentialDistribution& distanceDistribution() const { return myDistanceDistribution; }
    // Symmetric; NaN when a needed rate is NaN.
    double distance(const data::MediaItem& a, const data::MediaItem& b) const;
    // The coordinate the model holds for the item: none without one or for an outlier.
    const data::Coordinate* coordinateOf(const data::MediaItem& item) const;
    // As distance(a, b), with the coordinates looked up once beforehand by coordinateOf.
    double distance(const data::MediaItem& a, const data::Coordinate* ca, const data::MediaItem& b,
                    const data::Coordinate* cb) const;
    // As that distance, for a and b at position and position + 1 of the items
    // sorted by time and id, reusing the distance the model measured between them.
    double neighbourDistance(const data::MediaItem& a, const data::Coordinate* ca, const data::MediaItem& b,
                             const data::Coordinate* cb, size_t position) const;

    // The weights of the smaller and the larger of the time and space scores.
    static double combine(double timeScore, double spaceScore);

private:
    math::ExponentialDistribution myTimeDistribution;
    math::ExponentialDistribution myDistanceDistribution;
    geo::CoordinateTable myCoordinates;
    std::vector<double> myNeighbourDistances;
};

} // namespace tessel::internal::distancemetrics
