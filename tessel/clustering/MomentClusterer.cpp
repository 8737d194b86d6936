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

    const auto distance = [&model](const data::MediaItemPtr& a, const data::MediaItemPtr& b) {
        return model.distance(*a, *b);
    };
    const auto isBreak = [&](double d, std::span<const double> window, const data::MediaItemPtr& a,
                             const data::MediaItemPtr& b) {
        if (std::llabs(b->timestamp() - a->timestamp()) > theMaxGap)
            return true;
        const double reference = a->coordinate() && b->coordinate() ? locatedReference : timeReference;
        double sum = 0.0;
        for (double w : window)
            sum += w;
        const double mean = sum / static_cast<double>(window.size());
        return d >= mean + reference;
    };
    std::vector<data::Moment> moments;
    for (std::vector<data::MediaItemPtr>& group : util::internal::splitAtBreaks(sorted, theHalfWindow, distance, isBreak))
        moments.push_back(data::Moment::fromMediaItems(std::move(group)));
    return moments;
}

} // namespace tessel::clustering
