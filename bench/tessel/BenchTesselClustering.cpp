#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "clustering/EventClusterer.h"
#include "clustering/MomentClusterer.h"
#include "data/media/MediaItemBuilder.h"

using namespace tessel::data;

namespace {

// A photo library over several years: everyday snapshots, bursts, outings and trips.
std::vector<MediaItemPtr> library(int64_t count)
{
    std::mt19937 random(1234);
    std::vector<MediaItemPtr> items;
    items.reserve(static_cast<size_t>(count));
    int64_t t = 1500000000000;
    double lat = 52.5;
    double lon = 13.4;
    for (int64_t i = 0; i < count; ++i) {
        const unsigned kind = random() % 100;
        if (kind < 60)
            t += 1000 + random() % 20000; // burst or series
        else if (kind < 95)
            t += 60000 + random() % 1800000; // within an outing
        else
            t += 3600000 + random() % 172800000; // a new occasion
        if (kind >= 97) {
            lat = 40.0 + (random() % 2000) * 0.01;
            lon = -5.0 + (random() % 3000) * 0.01;
        }
        MediaItemBuilder builder;
        builder.setId(MediaId("IMG_" + std::to_string(i)))
            .setTimestamp(t)
            .setWidth(4000)
            .setHeight(3000);
        if (random() % 5)
            builder.setCoordinate(Coordinate(lat + (random() % 100) * 0.0001, lon + (random() % 100) * 0.0001));
        items.push_back(builder.build());
    }
    return items;
}

} // namespace

static void BM_TesselEventClustering(benchmark::State& state)
{
    const std::vector<MediaItemPtr> items = library(state.range(0));
    const tessel::clustering::EventClusterer clusterer;
    const Coordinate home(52.5, 13.4);
    for (auto _ : state)
        benchmark::DoNotOptimize(clusterer.cluster(items, home));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TesselEventClustering)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// The floor of any clustering: sort the photos by time and cut where two
// consecutive photos lie more than an hour apart.
static void BM_TesselEventClusteringBaseline(benchmark::State& state)
{
    const std::vector<MediaItemPtr> items = library(state.range(0));
    for (auto _ : state) {
        std::vector<MediaItemPtr> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const MediaItemPtr& a, const MediaItemPtr& b) { return a->timestamp() < b->timestamp(); });
        std::vector<std::vector<MediaItemPtr>> groups;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i == 0 || sorted[i]->timestamp() - sorted[i - 1]->timestamp() > 3600000)
                groups.emplace_back();
            groups.back().push_back(sorted[i]);
        }
        benchmark::DoNotOptimize(groups);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TesselEventClusteringBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

static void BM_TesselMomentClustering(benchmark::State& state)
{
    const std::vector<MediaItemPtr> items = library(state.range(0));
    const tessel::clustering::MomentClusterer clusterer;
    for (auto _ : state)
        benchmark::DoNotOptimize(clusterer.cluster(items));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TesselMomentClustering)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
