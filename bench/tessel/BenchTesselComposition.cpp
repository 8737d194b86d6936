// The block-recursive page composition: one page of photos searched, scored
// and aligned, on a square, an A4 portrait and a 2:1 spread canvas.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "geometry/MeasurementUnit.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/bric/BricItemCreator.h"
#include "LayoutTestHelpers.h"
#include "layout/composition/data/LayoutDescription.h"

using namespace tessel::layout::composition;

namespace {
// count photos of varied shapes, the same for every run of one count.
data::LayoutDescription page(int count, float width, float height)
{
    return layouttest::page(layouttest::randomPhotos(count, static_cast<unsigned>(count)),
                            {.width = width, .height = height, .spacing = 20.0f});
}

// What creating one automatic layout asks of the composition: a fresh
// configuration, the items, the best aligned result.
void composePage(benchmark::State& state, float width, float height)
{
    const auto description = page(static_cast<int>(state.range(0)), width, height);
    const auto items = bric::BricItemCreator::createItems(description);
    const auto inner = description.getInnerSize();
    for (auto _ : state) {
        bric::BlockRecursiveImageComposition composition(description.getConfiguration().toBricConfiguration(inner));
        benchmark::DoNotOptimize(composition.compute(items));
    }
}

// Every candidate, as the variant clustering needs them.
void composeAllCandidates(benchmark::State& state)
{
    const auto description = page(static_cast<int>(state.range(0)), 2100.0f, 2970.0f);
    const auto items = bric::BricItemCreator::createItems(description);
    const auto inner = description.getInnerSize();
    size_t results = 0;
    for (auto _ : state) {
        bric::BlockRecursiveImageComposition composition(description.getConfiguration().toBricConfiguration(inner));
        results = composition.find(items, true).size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["results"] = static_cast<double>(results);
}
} // namespace

BENCHMARK_CAPTURE(composePage, square, 2000.0f, 2000.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composePage, a4Portrait, 2100.0f, 2970.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composePage, spread2to1, 4000.0f, 2000.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(composeAllCandidates)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond);
