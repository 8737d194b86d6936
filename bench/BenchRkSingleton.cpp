#include <benchmark/benchmark.h>

#include "RkSingleton.h"

namespace rkbench {
// Named outside an unnamed namespace, so that it takes the slot that libraries share.
struct SharedCounter : RkSingleton<SharedCounter>
{
    int value = 0;
};

// The floor: a function-local static, one per library.
struct PlainCounter
{
    int value = 0;
    static PlainCounter* instance()
    {
        static PlainCounter counter;
        return &counter;
    }
};
} // namespace rkbench

// After creation, instance() is one load of the published pointer.
static void BM_SingletonInstance(benchmark::State& state)
{
    rkbench::SharedCounter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(rkbench::SharedCounter::instance());
}
BENCHMARK(BM_SingletonInstance)->ThreadRange(1, 8);

static void BM_SingletonInstanceBaseline(benchmark::State& state)
{
    rkbench::PlainCounter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(rkbench::PlainCounter::instance());
}
BENCHMARK(BM_SingletonInstanceBaseline)->ThreadRange(1, 8);
