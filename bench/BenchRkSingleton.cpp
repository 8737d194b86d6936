#include <benchmark/benchmark.h>

#include "RkSingleton.h"

namespace {
struct Counter : RkSingleton<Counter>
{
    int value = 0;
};
} // namespace

// After creation, instance() is one uncontended read lock and a pointer load.
static void BM_SingletonInstance(benchmark::State& state)
{
    Counter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(Counter::instance());
}
BENCHMARK(BM_SingletonInstance)->ThreadRange(1, 8);
