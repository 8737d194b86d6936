#include "api/runtime/HandleTable.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "api/runtime/FailureReport.h"
#include "base/InvalidArgument.h"

namespace tessel::api {

namespace {

// Handle layout: tag (8 bits) | generation (28 bits) | cell index (28 bits).
constexpr uint64_t tag = 0xA7;
constexpr int indexBits = 28;
constexpr int generationBits = 28;
constexpr uint64_t indexMask = (uint64_t(1) << indexBits) - 1;
constexpr uint32_t generationMask = (uint32_t(1) << generationBits) - 1;
constexpr int chunkBits = 12;
constexpr size_t chunkSize = size_t(1) << chunkBits;
constexpr size_t chunkCount = size_t(1) << (indexBits - chunkBits);
constexpr size_t cacheLimit = 256;

struct Cell
{
    // generation << 1 | live
    std::atomic<uint32_t> state{0};
    Ref object;
};

struct Pool
{
    std::array<std::atomic<Cell*>, chunkCount> chunks{};
    std::atomic<uint64_t> nextIndex{0};
    std::atomic<int64_t> live{0};
    std::mutex freeMutex;
    std::vector<uint32_t> freeIndexes;
    std::mutex chunkMutex;
};

// Never destroyed: handles may be released from static destructors of other libraries.
Pool& pool()
{
    static Pool* thePool = new Pool;
    return *thePool;
}

// Cells freed by this thread, reused by it before they go back to the pool.
struct LocalCache
{
    std::vector<uint32_t> indexes;

    ~LocalCache()
    {
        Pool& shared = pool();
        std::lock_guard lock(shared.freeMutex);
        shared.freeIndexes.insert(shared.freeIndexes.end(), indexes.begin(), indexes.end());
    }
};

LocalCache& localCache()
{
    thread_local LocalCache theCache;
    return theCache;
}

Cell* cellAt(uint64_t index) noexcept
{
    Cell* chunk = pool().chunks[index >> chunkBits].load(std::memory_order_acquire);
    return chunk ? chunk + (index & (chunkSize - 1)) : nullptr;
}

Cell& ensureCell(uint64_t index)
{
    Pool& shared = pool();
    auto& slot = shared.chunks[index >> chunkBits];
    Cell* chunk = slot.load(std::memory_order_acquire);
    if (!chunk) {
        std::lock_guard lock(shared.chunkMutex);
        chunk = slot.load(std::memory_order_acquire);
        if (!chunk) {
            chunk = new Cell[chunkSize];
            slot.store(chunk, std::memory_order_release);
        }
    }
    return chunk[index & (chunkSize - 1)];
}

uint32_t takeIndex()
{
    LocalCache& cache = localCache();
    if (cache.indexes.empty()) {
        Pool& shared = pool();
        std::lock_guard lock(shared.freeMutex);
        const size_t take = std::min(shared.freeIndexes.size(), cacheLimit / 2);
        cache.indexes.assign(shared.freeIndexes.end() - take, shared.freeIndexes.end());
        shared.freeIndexes.resize(shared.freeIndexes.size() - take);
    }
    if (!cache.indexes.empty()) {
        const uint32_t index = cache.indexes.back();
        cache.indexes.pop_back();
        return index;
    }
    const uint64_t index = pool().nextIndex.fetch_add(1, std::memory_order_relaxed);
    if (index > indexMask) {
        // The process can hold 2^28 live handles; beyond that is exhausted memory.
        throw std::bad_alloc();
    }
    return static_cast<uint32_t>(index);
}

void giveIndex(uint32_t index)
{
    LocalCache& cache = localCache();
    cache.indexes.push_back(index);
    if (cache.indexes.size() >= cacheLimit) {
        Pool& shared = pool();
        std::lock_guard lock(shared.freeMutex);
        const auto half = cache.indexes.begin() + cacheLimit / 2;
        shared.freeIndexes.insert(shared.freeIndexes.end(), half, cache.indexes.end());
        cache.indexes.erase(half, cache.indexes.end());
    }
}

struct Decoded
{
    Cell* cell = nullptr;
    uint32_t generation = 0;
};

// The cell a handle names, or no cell for a value that is not a handle.
Decoded decode(void* handle) noexcept
{
    const auto bits = reinterpret_cast<uintptr_t>(handle);
    if ((bits >> (indexBits + generationBits)) != tag)
        return {};
    const uint64_t index = bits & indexMask;
    if (index >= pool().nextIndex.load(std::memory_order_relaxed))
        return {};
    return {cellAt(index), static_cast<uint32_t>((bits >> indexBits) & generationMask)};
}

[[noreturn]] void failHandle(void* handle, const char* parameter, const char* what)
{
    char text[64];
    std::snprintf(text, sizeof text, "%p", handle);
    throw internal::InvalidArgument(std::string("Parameter ") + parameter + " is " + what + " (" + text + ")");
}

} // namespace

void* newHandle(Ref object)
{
    if (!object)
        return nullptr;
    const uint32_t index = takeIndex();
    Cell& cell = ensureCell(index);
    const uint32_t generation = cell.state.load(std::memory_order_relaxed) >> 1;
    cell.object = std::move(object);
    cell.state.store((generation << 1) | 1, std::memory_order_release);
    pool().live.fetch_add(1, std::memory_order_relaxed);
    const uint64_t bits = (tag << (indexBits + generationBits)) | (uint64_t(generation) << indexBits) | index;
    return reinterpret_cast<void*>(static_cast<uintptr_t>(bits));
}

Object* resolveHandle(void* handle, const char* parameter)
{
    if (!handle)
        return nullptr;
    const Decoded decoded = decode(handle);
    if (!decoded.cell)
        failHandle(handle, parameter, "not a handle of this library");
    const uint32_t state = decoded.cell->state.load(std::memory_order_acquire);
    if (state != ((decoded.generation << 1) | 1))
        failHandle(handle, parameter, "a released handle");
    return decoded.cell->object.get();
}

Ref sharedOfHandle(void* handle, const char* parameter)
{
    if (!handle)
        return nullptr;
    resolveHandle(handle, parameter);
    return decode(handle).cell->object;
}

void releaseHandle(void* handle) noexcept
{
    if (!handle)
        return;
    const Decoded decoded = decode(handle);
    if (!decoded.cell) {
        reportCallerError("ReleaseHandle", "the value is not a handle of this library");
        return;
    }
    uint32_t expected = (decoded.generation << 1) | 1;
    const uint32_t released = ((decoded.generation + 1) & generationMask) << 1;
    if (!decoded.cell->state.compare_exchange_strong(expected, released, std::memory_order_acq_rel)) {
        reportCallerError("ReleaseHandle", "the handle was already released");
        return;
    }
    Ref object = std::move(decoded.cell->object);
    pool().live.fetch_sub(1, std::memory_order_relaxed);
    try {
        giveIndex(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle) & indexMask));
    } catch (...) {
        // Without room in the free list the cell stays unused; nothing else is lost.
    }
    object.reset();
}

int64_t liveHandleCount() noexcept
{
    return pool().live.load(std::memory_order_relaxed);
}

} // namespace tessel::api
