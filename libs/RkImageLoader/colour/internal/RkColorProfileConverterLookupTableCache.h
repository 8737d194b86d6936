#pragma once

#include <QList>
#include <QMutex>
#include <QPair>

#include "RkColorProfileConverterLookupTable.h"
#include "RkColorProfileConverterLookupTableKey.h"

// Lookup tables by source profile. Each table is 64 MiB, so only the few most
// recently used stay; the least recently used one goes first. Tables handed
// out stay usable after they leave the cache.
class RkColorProfileConverterLookupTableCache
{
public:
    static constexpr int DEFAULT_CAPACITY = 4;

    RkColorProfileConverterLookupTableCache() = default;
    virtual ~RkColorProfileConverterLookupTableCache() = default;

    // The stored table, or a new one stored first; a table without memory when
    // none could be allocated even after letting the others go.
    RkColorProfileConverterLookupTable findLookupTable(const RkColorProfileConverterLookupTableKey& key,
                                                       const RkColorProfileConverterCmm* cmm) const;
    void updateLookupTable(const RkColorProfileConverterLookupTableKey& key, const RkColorProfileConverterLookupTable& table);
    void reset();

    void setCapacity(int tables);
    int capacity() const;
    int size() const;
    bool contains(const RkColorProfileConverterLookupTableKey& key) const;

private:
    using Entry = QPair<RkColorProfileConverterLookupTableKey, RkColorProfileConverterLookupTable>;
    void trimTo(int tables) const;

    mutable QMutex myMutex;
    // Most recently used first.
    mutable QList<Entry> myEntries;
    int myCapacity = DEFAULT_CAPACITY;
};
