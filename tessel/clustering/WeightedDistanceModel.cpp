#include "clustering/WeightedDistanceModel.h"

#include <algorithm>
#include <cmath>

#include "geometry/geo/GeoFunctions.h"

namespace tessel::internal::distancemetrics {

namespace {

constexpr double theMillisecondsPerSecond = 1000.0;
constexpr double theMinTimeDifference = 5.0;
constexpr double theMinDistance = 0.02;
constexpr double theSmallerWeight = 0.6;
constexpr double theLargerWeight = 0.4;
constexpr int32_t theMaxSpeed = 70;

double inverseMean(const std::vector<double>& values)
{
    if (values.empty())
        return NAN;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return 1.0 / (sum / static_cast<double>(values.size()));
}

double timeRate(const std::vector<data::MediaItemPtr>& sorted)
{
    std::vector<double> retained;
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const double a = static_cast<double>(sorted[i]->timestamp()) / theMillisecondsPerSecond;
        const double b = static_cast<double>(sorted[i + 1]->timestamp()) / theMillisecondsPerSecond;
        const double difference = std::fabs(b - a);
        if (difference > theMinTimeDifference)
            retained.push_back(difference);
    }
    return inverseMean(retained);
}

// The distances between neighbours in the sorted list by their own coordinates; NaN where one has none.
std::vector<double> neighbourDistances(const std::vector<data::MediaItemPtr>& sorted)
{
    std::vector<double> distances(sorted.empty() ? 0 : sorted.size() - 1, NAN);
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const auto& p = sorted[i]->coordinate();
        const auto& q = sorted[i + 1]->coordinate();
        if (p && q)
            distances[i] = geo::haversineDistance(*p, *q);
    }
    return distances;
}

double distanceRate(const std::vector<double>& neighbourDistances)
{
    std::vector<double> retained;
    for (double d : neighbourDistances)
        if (d > theMinDistance)
            retained.push_back(d);
    return inverseMean(retained);
}

} // namespace

WeightedDistanceModel::WeightedDistanceModel(const std::vector<data::MediaItemPtr>& items)
    : myTimeDistribution(NAN), myDistanceDistribution(NAN)
{
    const bool inOrder = std::is_sorted(items.begin(), items.end(), [](const data::MediaItemPtr& a, const data::MediaItemPtr& b) {
        if (a->timestamp() != b->timestamp())
            return a->timestamp() < b->timestamp();
        return a->id() < b->id();
    });
    const std::vector<data::MediaItemPtr> sortedCopy = inOrder ? std::vector<data::MediaItemPtr>() : data::sortedByTimeAndId(items);
    const std::vector<data::MediaItemPtr>& sorted = inOrder ? items : sortedCopy;
    myTimeDistribution = math::ExponentialDistribution(timeRate(sorted));
    myCoordinates = geo::GPSOutlierDetector(theMaxSpeed).filterOutliers(sorted);
    myNeighbourDistances = neighbourDistances(sorted);
    myDistanceDistribution = math::ExponentialDistribution(distanceRate(myNeighbourDistances));
}

double WeightedDistanceModel::combine(double timeScore, double spaceScore)
{
    if (std::isnan(timeScore) || std::isnan(spaceScore))
        return NAN;
    return theSmallerWeight * std::min(timeScore, spaceScore) + theLargerWeight * std::max(timeScore, spaceScore);
}

double WeightedDistanceModel::distance(const data::MediaItem& a, const data::MediaItem& b) const
{
    const data::Coordinate* ca = coordinateOf(a);
    return distance(a, ca, b, ca ? coordinateOf(b) : nullptr);
}

const data::Coordinate* WeightedDistanceModel::coordinateOf(const data::MediaItem& item) const
{
    const auto found = myCoordinates.find(item.id().value());
    return found == myCoordinates.end() || !found->second ? nullptr : &*found->second;
}

double WeightedDistanceModel::distance(const data::MediaItem& a, const data::Coordinate* ca, const data::MediaItem& b,
                                       const data::Coordinate* cb) const
{
    const double dt = std::fabs(static_cast<double>(b.timestamp() - a.timestamp())) / theMillisecondsPerSecond;
    const double t = myTimeDistribution.cdf(dt);
    if (!ca || !cb)
        return t;
    return combine(t, myDistanceDistribution.cdf(geo::haversineDistance(*ca, *cb)));
}

double WeightedDistanceModel::neighbourDistance(const data::MediaItem& a, const data::Coordinate* ca,
                                                const data::MediaItem& b, const data::Coordinate* cb,
                                                size_t position) const
{
    // The model's coordinate is the photo's own unless it is an outlier or
    // another photo carries the same id; only then is the distance worked out anew.
    if (ca && cb && a.coordinate() && b.coordinate() && *ca == *a.coordinate() && *cb == *b.coordinate()) {
        const double dt = std::fabs(static_cast<double>(b.timestamp() - a.timestamp())) / theMillisecondsPerSecond;
        return combine(myTimeDistribution.cdf(dt), myDistanceDistribution.cdf(myNeighbourDistances[position]));
    }
    return distance(a, ca, b, cb);
}

} // namespace tessel::internal::distancemetrics
