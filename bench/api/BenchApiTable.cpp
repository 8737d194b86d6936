// What the host pays for the exported table: obtaining it, a call through a
// slot against the same work in C++, allocations per bridge, releasing on
// many threads and reading a long list.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "api/runtime/HandleTable.h"
#include "api/runtime/Object.h"
#include "api/runtime/Values.h"
#include "libtessel_api.h"

namespace {

std::atomic<long> theAllocations{0};

} // namespace

// Counts every C++ allocation of the process, the library's included.
void* operator new(std::size_t size)
{
    theAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

const libtessel_SymbolTable* table()
{
    return libtessel_symbols();
}

void BM_ObtainTable(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(libtessel_symbols());
}
BENCHMARK(BM_ObtainTable);

// A number getter through its slot: the boxed value of a handle.
void BM_GetterThroughSlot(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    auto box = t->BoxDouble(2.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(t->UnboxDouble(box));
    t->ReleaseHandle(box.pinned);
}
BENCHMARK(BM_GetterThroughSlot);

// The same read in C++, through a call the compiler cannot see into.
[[gnu::noinline]] double readBoxed(const tessel::api::Ref& object)
{
    return tessel::api::heldValue<double>(*object);
}

void BM_GetterThroughSlotBaseline(benchmark::State& state)
{
    const tessel::api::Ref object = tessel::api::makeObject<double>(&tessel::api::records::boxDouble, 2.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(readBoxed(object));
}
BENCHMARK(BM_GetterThroughSlotBaseline);

// C++ allocations per call: a number result, a handle result, a text result
// (whose buffer comes from malloc, one more per call).
void BM_AllocationsNumberResult(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    auto box = t->BoxInt(7);
    const long before = theAllocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(t->UnboxInt(box));
    state.counters["allocations"] = double(theAllocations.load() - before) / double(state.iterations());
    t->ReleaseHandle(box.pinned);
}
BENCHMARK(BM_AllocationsNumberResult);

void BM_AllocationsHandleResult(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    long counted = 0;
    for (auto _ : state) {
        const long before = theAllocations.load();
        auto box = t->BoxInt(7);
        counted += theAllocations.load() - before;
        t->ReleaseHandle(box.pinned);
    }
    state.counters["allocations"] = double(counted) / double(state.iterations());
}
BENCHMARK(BM_AllocationsHandleResult);

void BM_AllocationsTextResult(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    auto version = t->tessel_Version_instance();
    long counted = 0;
    for (auto _ : state) {
        const long before = theAllocations.load();
        char* text = t->tessel_Version_getValue(version);
        counted += theAllocations.load() - before;
        t->ReleaseString(text);
    }
    state.counters["allocations"] = double(counted) / double(state.iterations());
    t->ReleaseHandle(version.pinned);
}
BENCHMARK(BM_AllocationsTextResult);

// Making and releasing handles of one shared object on many threads.
void BM_ReleaseThroughput(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    // Every handle refers to the one version object, so all threads touch its count.
    for (auto _ : state) {
        auto handle = t->tessel_Version_instance();
        t->ReleaseHandle(handle.pinned);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReleaseThroughput)->Threads(1)->Threads(16)->UseRealTime();

// Reading every element of a 10,000-element list of boxed ints through the table.
void BM_ReadListOf10000(benchmark::State& state)
{
    const libtessel_SymbolTable* t = table();
    std::vector<int32_t> values(10000);
    for (int i = 0; i < 10000; ++i)
        values[i] = i;
    void* list = tessel::api::newHandle(tessel::api::listFromInts(values.data(), 10000));
    auto utils = t->tessel_data_collection_ListUtils_instance();
    if (!utils.pinned) {
        state.SkipWithError("the list slots are not bound in this build");
        tessel::api::releaseHandle(list);
        return;
    }
    for (auto _ : state) {
        const int32_t size = t->tessel_data_collection_ListUtils_size(utils, {list});
        int64_t sum = 0;
        for (int32_t i = 0; i < size; ++i) {
            auto element = t->tessel_data_collection_ListUtils_get(utils, {list}, i);
            sum += t->UnboxInt({element.pinned});
            t->ReleaseHandle(element.pinned);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    t->ReleaseHandle(utils.pinned);
    tessel::api::releaseHandle(list);
}
BENCHMARK(BM_ReadListOf10000);

} // namespace
