#include <benchmark/benchmark.h>

#include <QSemaphore>
#include <QString>

#include "RkBackgroundJobGeneric.h"
#include "RkBackgroundJobManager.h"

// Scheduling latency and throughput of the background-job manager, with and
// without resource conflicts. The manager keeps its default pool (twice the
// number of cores) for the whole program.

namespace {
RkBackgroundJobManager* manager()
{
    return RkBackgroundJobManager::instance();
}

RkResourceIDSet resourceNumber(int i)
{
    return RkResourceIDSet(RkResourceID(QStringLiteral("/bench/resource/%1").arg(i), 0));
}
} // namespace

// From scheduling one task on an idle manager until its job runs and reports back.
static void BM_LatencyIdle(benchmark::State& state)
{
    QSemaphore done;
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
    for (auto _ : state) {
        manager()->schedule(RkBackgroundJobGeneric([&done] { done.release(); }), RkBackgroundJobPriorityNormal);
        done.acquire();
    }
}
BENCHMARK(BM_LatencyIdle)->UseRealTime();

// The same while the queue holds state.range(0) tasks that wait for a
// resource held by a running task: every selection scans past them.
static void BM_LatencyBehindBlockedQueue(benchmark::State& state)
{
    QSemaphore release, done, started;
    const RkResourceIDSet held = resourceNumber(-1);
    manager()->schedule(RkBackgroundJobGeneric([&] { started.release(); release.acquire(); }, held),
                        RkBackgroundJobPriorityNormal);
    started.acquire();
    for (int i = 0; i < state.range(0); ++i)
        manager()->schedule(RkBackgroundJobGeneric([] {}, held), RkBackgroundJobPriorityLow);
    for (auto _ : state) {
        manager()->schedule(RkBackgroundJobGeneric([&done] { done.release(); }), RkBackgroundJobPriorityNormal);
        done.acquire();
    }
    release.release();
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
}
BENCHMARK(BM_LatencyBehindBlockedQueue)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime();

// Immediate work from a thread that is not a worker: the caller polls.
static void BM_LatencyImmediate(benchmark::State& state)
{
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
    for (auto _ : state)
        manager()->schedule(RkBackgroundJobGeneric([] {}), RkBackgroundJobPriorityImmediate);
}
BENCHMARK(BM_LatencyImmediate)->UseRealTime()->Iterations(20);

// state.range(0) trivial tasks spread over state.range(1) resources
// (0: none, 1: all share one resource and run one after the other).
static void BM_Throughput(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int resources = int(state.range(1));
    QSemaphore done;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const RkResourceIDSet used = resources > 0 ? resourceNumber(i % resources) : RkResourceIDSet();
            manager()->schedule(RkBackgroundJobGeneric([&done] { done.release(); }, used),
                                RkBackgroundJobPriority(i % 4));
        }
        done.acquire(count);
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Throughput)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 16})
    ->Args({1000, 256})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
