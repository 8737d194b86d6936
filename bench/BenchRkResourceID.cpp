#include <benchmark/benchmark.h>

#include "RkResourceID.h"
#include "RkResourceIDSet.h"

// The hash is computed once per identifier, from at most the last 14
// characters of a long name; equality compares the stored hashes first.
static void BM_ResourceIDConstructLongName(benchmark::State& state)
{
    const QString path = QStringLiteral("/home/kunde/Bilder/").repeated(int(state.range(0))) + QStringLiteral("IMG_0001.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(RkResourceID(path, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResourceIDConstructLongName)->Range(1, 256)->Complexity(benchmark::o1);

static void BM_ResourceIDSetIntersects(benchmark::State& state)
{
    RkResourceIDSet running, waiting;
    for (int i = 0; i < int(state.range(0)); ++i) {
        running.insert(RkResourceID(QStringLiteral("/home/kunde/Bilder/Urlaub/IMG_%1.jpg").arg(i), 0));
        waiting.insert(RkResourceID(QStringLiteral("/home/kunde/Bilder/Urlaub/IMG_%1.jpg").arg(i + 100000), 0));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(running.intersects(waiting));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResourceIDSetIntersects)->Range(8, 4096)->Complexity(benchmark::oN);
