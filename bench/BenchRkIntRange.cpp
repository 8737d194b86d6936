#include <benchmark/benchmark.h>

#include "RkIntRange.h"

// Range operations are constant-time; enumerate and splitEvenly grow with the elements.
static void BM_IntRangeIntersection(benchmark::State& state)
{
    const RkIntRange a(0, 1000), b(500, 5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.intersection(b));
}
BENCHMARK(BM_IntRangeIntersection);

static void BM_IntRangeExpandAndContains(benchmark::State& state)
{
    RkIntRange range(10, 20);
    int value = 0;
    for (auto _ : state) {
        range.expandTo(value++ & 63);
        benchmark::DoNotOptimize(range.contains(RkIntRange(15, 17)));
    }
}
BENCHMARK(BM_IntRangeExpandAndContains);

static void BM_IntRangeEnumerate(benchmark::State& state)
{
    const RkIntRange range(0, int(state.range(0)) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(range.enumerate());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IntRangeEnumerate)->Range(64, 1 << 16)->Complexity(benchmark::oN);

static void BM_IntRangeSplitEvenly(benchmark::State& state)
{
    const RkIntRange range(0, 99999);
    for (auto _ : state)
        benchmark::DoNotOptimize(range.splitEvenly(int(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IntRangeSplitEvenly)->Range(2, 1 << 12)->Complexity(benchmark::oN);
