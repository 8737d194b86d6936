#include <benchmark/benchmark.h>

#include "RkSingleton.h"

namespace rkbench {
// Named outside an unnamed namespace, so that it takes the slot that libraries share.
struct SharedCounter : RkSingleton<SharedCounter>
{
    int value = 0;
};

// The floor: a function-local static, one per library. Its constructor does
// work at run time, as a singleton's does, so the static has a guard to check;
// a constant-initialised static would let the compiler drop the call.
struct PlainCounter
{
    int value;
    PlainCounter()
        : value(seed)
    {
    }
    static inline volatile int seed = 0;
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
