// Automatic page layout end to end: description in, finished layout out
// (composition, mapping, crops, constraint marks), and the variant form with
// its clustering of every candidate.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <random>
#include <string>

#include "geometry/MeasurementUnit.h"
#include "curation/CuratedMediaItemBuilder.h"
#include "layout/composition/autolayout/AutoBookLayoutBuilder.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "LayoutTestHelpers.h"
#include "layout/composition/data/LayoutDescription.h"

using namespace tessel::layout::composition;

namespace {
// count photos of varied shapes, the same for every run of one count.
data::LayoutDescription photoPage(int count, float width, float height)
{
    return layouttest::page(layouttest::randomPhotos(count, static_cast<unsigned>(count)),
                            {.width = width, .height = height, .spacing = 20.0f});
}

void createAutoLayout(benchmark::State& state, float width, float height)
{
    const auto description = photoPage(static_cast<int>(state.range(0)), width, height);
    const AutoLayoutCreator creator;
    for (auto _ : state)
        benchmark::DoNotOptimize(creator.createAutoLayout(description));
}

// The peak resident size of the process, in MiB, after the runs.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void createAutoLayoutVariants(benchmark::State& state)
{
    const auto description = photoPage(static_cast<int>(state.range(0)), 2100.0f, 2970.0f);
    const AutoLayoutCreator creator;
    size_t variants = 0;
    for (auto _ : state) {
        variants = creator.createAutoLayoutVariants(AutoLayoutCreator::DEFAULT_VARIANTS, description).variants().size();
        benchmark::DoNotOptimize(variants);
    }
    state.counters["variants"] = static_cast<double>(variants);
    state.counters["peakMiB"] = peakMiB();
}
// A 100-page book of 300 photos taken a minute apart, spreads as two pages.
void buildBook(benchmark::State& state)
{
    static const std::pair<int, int> shapes[] = {{4000, 3000}, {3000, 4000}, {3000, 3000}, {6000, 2000}};
    tessel::curation::CuratedMediaItemList photos;
    for (int i = 0; i < 300; ++i) {
        tessel::curation::CuratedMediaItemBuilder b;
        b.setId(tessel::data::MediaId("photo" + std::to_string(i)))
            .setTimestamp(1715594400000 + int64_t(i) * 60000)
            .setWidth(shapes[i % 4].first)
            .setHeight(shapes[i % 4].second)
            .setMomentId(tessel::data::MomentId("m" + std::to_string(i / 20)));
        photos.push_back(b.build());
    }
    size_t pages = 0;
    for (auto _ : state) {
        AutoBookLayoutBuilder builder(tessel::geometry::MeasurementUnit::TENTH_MM, photos, {}, 100, 2100.0f, 2970.0f,
                                      72.0f);
        pages = builder.build().pages().size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}
} // namespace

BENCHMARK(buildBook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(createAutoLayout, square, 2000.0f, 2000.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(createAutoLayout, a4Portrait, 2100.0f, 2970.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(createAutoLayout, spread2to1, 4000.0f, 2000.0f)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(createAutoLayoutVariants)->Arg(4)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond);
