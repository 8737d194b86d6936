#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "curation/CuratorBuilder.h"
#include "curation/internal/ranking/TopsisCoverRanking.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "data/vision/Categories.h"
#include "data/vision/ClipFeaturePrint.h"
#include "distribution/PhotoDistributor.h"

using namespace tessel;

namespace {

// A photo library of outings: bursts of near-identical shots seconds apart,
// new scenes minutes apart, new occasions hours or days apart. Each scene has
// its own 768-value print; shots of a scene vary it slightly.
std::vector<data::MediaItemPtr> library(int64_t count, bool oneInstant = false)
{
    std::mt19937 random(4321);
    std::normal_distribution<float> noise(0.0f, 1.0f);
    std::vector<data::MediaItemPtr> items;
    items.reserve(static_cast<size_t>(count));
    int64_t t = 1500000000000;
    std::vector<float> scene(data::ClipFeaturePrint::vectorSize);
    for (int64_t i = 0; i < count; ++i) {
        const unsigned kind = random() % 100;
        if (i == 0 || kind >= 70) {
            for (float& v : scene)
                v = noise(random);
        }
        if (!oneInstant) {
            if (kind < 60)
                t += 500 + random() % 5000;
            else if (kind < 95)
                t += 60000 + random() % 1800000;
            else
                t += 3600000 + random() % 172800000;
        }
        std::vector<float> print = scene;
        for (float& v : print)
            v += 0.25f * noise(random);
        std::vector<float> categories(data::Categories::labelCount, 0.01f);
        categories[random() % data::Categories::labelCount] = 0.6f;
        items.push_back(data::VisionedMediaItemBuilder()
                            .setId(data::MediaId("IMG_" + std::to_string(i)))
                            .setTimestamp(t)
                            .setWidth(4000)
                            .setHeight(3000)
                            .setRating(static_cast<int32_t>(random() % 6))
                            .setAestheticsScore(static_cast<float>(random() % 1000) / 1000.0f)
                            .setFeaturePrint(std::make_shared<data::ClipFeaturePrint>(print))
                            .setCategories(std::make_shared<data::Categories>(categories))
                            .build());
    }
    return items;
}

const curation::CuratedMediaItemList& curatedLibrary(int64_t count)
{
    static std::map<int64_t, curation::CuratedMediaItemList> cache;
    auto& entry = cache[count];
    if (entry.empty())
        entry = curation::CuratorBuilder().build()->curate(library(count));
    return entry;
}

} // namespace

static void BM_TesselCurate(benchmark::State& state)
{
    const auto items = library(state.range(0));
    const auto curator = curation::CuratorBuilder().build();
    for (auto _ : state)
        benchmark::DoNotOptimize(curator->curate(items));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TesselCurate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// Every photo at one instant: series detection compares every pair.
static void BM_TesselCurateOneInstant(benchmark::State& state)
{
    const auto items = library(state.range(0), true);
    const auto curator = curation::CuratorBuilder().build();
    for (auto _ : state)
        benchmark::DoNotOptimize(curator->curate(items));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TesselCurateOneInstant)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNSquared);

static void BM_TesselGetRanking(benchmark::State& state)
{
    const auto& items = curatedLibrary(state.range(0));
    const auto curator = curation::CuratorBuilder().build();
    for (auto _ : state)
        benchmark::DoNotOptimize(curator->getRanking(items));
}
BENCHMARK(BM_TesselGetRanking)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_TesselTopsisCoverRanking(benchmark::State& state)
{
    const auto& items = curatedLibrary(state.range(0));
    const auto curator = curation::CuratorBuilder().build();
    for (auto _ : state)
        benchmark::DoNotOptimize(curator->getTopsisCoverRanking(items, {1.5f}, {}));
}
BENCHMARK(BM_TesselTopsisCoverRanking)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_TesselDistribute(benchmark::State& state)
{
    const auto& items = curatedLibrary(state.range(0));
    const layout::distribution::PhotoDistributor distributor;
    const layout::distribution::data::PageConstraints constraints(static_cast<int32_t>(state.range(1)), 8, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(distributor.distribute(items, constraints));
}
BENCHMARK(BM_TesselDistribute)->Args({1000, 200})->Unit(benchmark::kMillisecond);
