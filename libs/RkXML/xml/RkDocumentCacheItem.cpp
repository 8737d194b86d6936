#include "RkDocumentCacheItem.h"

#include <atomic>

namespace {
quint64 nextCacheKey()
{
    static std::atomic<quint64> theCounter{0};
    return ++theCounter;
}
} // namespace

RkDocumentCacheItem::RkDocumentCacheItem() : myCacheKey(nextCacheKey()) {}

// A copy is another object with a cache identity of its own.
RkDocumentCacheItem::RkDocumentCacheItem(const RkDocumentCacheItem& other)
    : myHashValue(other.myHashValue.load(std::memory_order_relaxed)), myCacheKey(nextCacheKey())
{
}

RkDocumentCacheItem& RkDocumentCacheItem::operator=(const RkDocumentCacheItem& other)
{
    // The content changes, so the cached document of this object no longer applies.
    if (this != &other) {
        myHashValue.store(other.myHashValue.load(std::memory_order_relaxed), std::memory_order_relaxed);
        myCacheKey = nextCacheKey();
    }
    return *this;
}

RkDocumentCacheItem::~RkDocumentCacheItem() = default;

bool RkDocumentCacheItem::operator==(const RkDocumentCacheItem& other) const
{
    return hashValue() == other.hashValue();
}

size_t RkDocumentCacheItem::hashValue() const
{
    size_t value = myHashValue.load(std::memory_order_relaxed);
    if (value == 0) {
        value = calcHashValue();
        myHashValue.store(value, std::memory_order_relaxed);
    }
    return value;
}
