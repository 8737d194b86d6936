#include <benchmark/benchmark.h>

#include <QSemaphore>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "RkBackgroundJobGeneric.h"
#include "RkBackgroundJobManager.h"
#include "RkPlatformIndependent.h"

// Scheduling latency and throughput of the background-job manager, each next
// to the same work on a plain queue of std::thread workers (the ...Baseline
// functions): the floor of handing a callable to another thread. Both keep
// the default pool size (twice the number of cores) for the whole program.

namespace {
RkBackgroundJobManager* manager()
{
    return RkBackgroundJobManager::instance();
}

RkResourceIDSet resourceNumber(int i)
{
    return RkResourceIDSet(RkResourceID(QStringLiteral("/bench/resource/%1").arg(i), 0));
}

// A first-in first-out queue of callables served by a fixed set of threads.
class PlainQueue
{
public:
    explicit PlainQueue(int threads)
    {
        for (int i = 0; i < threads; ++i)
            myThreads.emplace_back([this] { serve(); });
    }
    ~PlainQueue()
    {
        {
            std::lock_guard lock(myMutex);
            myStopping = true;
        }
        myWake.notify_all();
        for (std::thread& thread : myThreads)
            thread.join();
    }
    void post(std::function<void()> work)
    {
        {
            std::lock_guard lock(myMutex);
            myWork.push_back(std::move(work));
        }
        myWake.notify_one();
    }

private:
    void serve()
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(myMutex);
                myWake.wait(lock, [this] { return myStopping || !myWork.empty(); });
                if (myWork.empty())
                    return;
                work = std::move(myWork.front());
                myWork.pop_front();
            }
            work();
        }
    }

    std::mutex myMutex;
    std::condition_variable myWake;
    std::deque<std::function<void()>> myWork;
    bool myStopping = false;
    std::vector<std::thread> myThreads;
};

PlainQueue& plainQueue()
{
    // Never destroyed: its idle threads still wait for work when the program
    // ends, and they use nothing but the queue itself.
    static PlainQueue* const queue =
        new PlainQueue(2 * std::max(1, RkPlatformIndependent::instance()->numberOfCores()));
    return *queue;
}
} // namespace

// From scheduling one task on an idle manager until its job has run.
static void BM_LatencyIdle(benchmark::State& state)
{
    QSemaphore done;
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
    for (auto _ : state) {
        manager()->schedule(RkBackgroundJobGeneric([&done] { done.release(); }), RkBackgroundJobPriorityNormal);
        done.acquire();
    }
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
}
BENCHMARK(BM_LatencyIdle)->UseRealTime();

static void BM_LatencyIdleBaseline(benchmark::State& state)
{
    QSemaphore done;
    for (auto _ : state) {
        plainQueue().post([&done] { done.release(); });
        done.acquire();
    }
}
BENCHMARK(BM_LatencyIdleBaseline)->UseRealTime();

// The same while the queue holds state.range(0) tasks that wait for a
// resource held by a running task: every selection scans past them. Its
// floor is BM_LatencyIdleBaseline.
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

// Immediate work from a thread that is not a worker: the call returns once
// the job has run and the manager has recorded its end.
static void BM_LatencyImmediate(benchmark::State& state)
{
    manager()->waitUntilNoJobIsWaitingOrRunning(0);
    for (auto _ : state)
        manager()->schedule(RkBackgroundJobGeneric([] {}), RkBackgroundJobPriorityImmediate);
}
BENCHMARK(BM_LatencyImmediate)->UseRealTime();

// Posting and waiting for the end, on the plain queue.
static void BM_LatencyImmediateBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        plainQueue().post([&] {
            std::lock_guard lock(mutex);
            done = true;
            ended.notify_one();
        });
        std::unique_lock lock(mutex);
        ended.wait(lock, [&done] { return done; });
    }
}
BENCHMARK(BM_LatencyImmediateBaseline)->UseRealTime();

// state.range(0) trivial tasks spread over state.range(1) resources
// (0: none, 1: all share one resource and run one after the other), from
// the first scheduling until the manager is idle again.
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

// The same number of trivial callables through the plain queue (which knows
// no resources).
static void BM_ThroughputBaseline(benchmark::State& state)
{
    const int count = int(state.range(0));
    QSemaphore done;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            plainQueue().post([&done] { done.release(); });
        done.acquire(count);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ThroughputBaseline)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Jobs that do some work (about 100 microseconds each) instead of none: the
// pool's parallelism, not the queue's bookkeeping, decides the figure.
namespace {
void busyFor(std::chrono::microseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}
} // namespace

static void BM_ThroughputBusyJobs(benchmark::State& state)
{
    const int count = int(state.range(0));
    QSemaphore done;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            manager()->schedule(RkBackgroundJobGeneric([&done] {
                                    busyFor(std::chrono::microseconds(100));
                                    done.release();
                                }),
                                RkBackgroundJobPriority(i % 4));
        }
        done.acquire(count);
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ThroughputBusyJobs)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_ThroughputBusyJobsBaseline(benchmark::State& state)
{
    const int count = int(state.range(0));
    QSemaphore done;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            plainQueue().post([&done] {
                busyFor(std::chrono::microseconds(100));
                done.release();
            });
        }
        done.acquire(count);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ThroughputBusyJobsBaseline)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
