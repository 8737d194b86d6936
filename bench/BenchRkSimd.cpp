#include <benchmark/benchmark.h>

#include "RkSimd.h"

// Image loops ask for features per call: after the first detection a query is
// one load and a bit test.
static void BM_CpuHasFeature(benchmark::State& state)
{
    rkDetectCpuFeatures();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rkCpuHasFeature(CPU_FEATURE_AVX2));
        benchmark::DoNotOptimize(rkCpuHasFeature(CPU_FEATURE_SSSE3));
    }
}
BENCHMARK(BM_CpuHasFeature);
