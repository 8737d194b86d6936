#include "clustering/MomentClusterer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clustering/WeightedDistanceModel.h"
#include "util/VectorFunctions.h"

namespace tessel::clustering {

namespace {

constexpr int32_t theHalfWindow = 5;
constexpr double theReferenceTime = 120.0;
constexpr double theReferenceDistance = 0.05;
constexpr int64_t theMaxGap = 3600000;

} // namespace

std::vector<data::Moment> MomentClusterer::cluster(const std::vector<data::MediaItemPtr>& items) const
{
    const std::vector<data::MediaItemPtr> sorted = data::sortedByTimeAndId(items);
    const internal::distancemetrics::WeightedDistanceModel model(sorted);
    const double timeReference = model.timeDistribution().cdf(theReferenceTime);
    const double locatedReference = internal::distancemetrics::WeightedDistanceModel::combine(
        timeReference, model.distanceDistribution().cdf(theReferenceDistance));

    // The photos are cut by their places in the sorted list, each with its
    // coordinate looked up once.
    std::vector<size_t> places(sorted.size());
    std::vector<const data::Coordinate*> coordinates(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        places[i] = i;
        coordinates[i] = model.coordinateOf(*sorted[i]);
    }
    // Only neighbours are measured: b is always a + 1.
    const auto distance = [&](size_t a, size_t b) {
        return model.neighbourDistance(*sorted[a], coordinates[a], *sorted[b], coordinates[b], a);
    };
    const auto isBreak = [&](double d, std::span<const double> window, size_t i, size_t j) {
        const data::MediaItem& a = *sorted[i];
        const data::MediaItem& b = *sorted[j];
        if (std::llabs(b.timestamp() - a.timestamp()) > theMaxGap)
            return true;
        const double reference = a.coordinate() && b.coordinate() ? locatedReference : timeReference;
        double sum = 0.0;
        for (double w : window)
            sum += w;
        const double mean = sum / static_cast<double>(window.size());
        return d >= mean + reference;
    };
    std::vector<data::Moment> moments;
    for (const std::vector<size_t>& group : util::internal::splitAtBreaks(places, theHalfWindow, distance, isBreak)) {
        std::vector<data::MediaItemPtr> members;
        members.reserve(group.size());
        for (size_t i : group)
            members.push_back(sorted[i]);
        moments.push_back(data::Moment::fromMediaItems(std::move(members)));
    }
    return moments;
}

} // namespace tessel::clustering
