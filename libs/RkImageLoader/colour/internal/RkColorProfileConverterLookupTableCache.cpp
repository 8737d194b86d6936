#include "RkColorProfileConverterLookupTableCache.h"

void RkColorProfileConverterLookupTableCache::trimTo(int tables) const
{
    while (myEntries.size() > qMax(0, tables))
        myEntries.removeLast();
}

RkColorProfileConverterLookupTable
RkColorProfileConverterLookupTableCache::findLookupTable(const RkColorProfileConverterLookupTableKey& key,
                                                         const RkColorProfileConverterCmm* cmm) const
{
    QMutexLocker lock(&myMutex);
    for (qsizetype i = 0; i < myEntries.size(); ++i) {
        if (myEntries.at(i).first == key) {
            myEntries.move(i, 0);
            return myEntries.first().second;
        }
    }
    // Make room before allocating, so that the cache never holds more than
    // its capacity, not even for a moment.
    trimTo(myCapacity - 1);
    RkColorProfileConverterLookupTable table(cmm);
    if (!table.hasMemory()) {
        trimTo(0);
        table = RkColorProfileConverterLookupTable(cmm);
    }
    if (table.hasMemory() && myCapacity > 0)
        myEntries.prepend(Entry(key, table));
    return table;
}

void RkColorProfileConverterLookupTableCache::updateLookupTable(const RkColorProfileConverterLookupTableKey& key,
                                                                const RkColorProfileConverterLookupTable& table)
{
    QMutexLocker lock(&myMutex);
    if (!table.hasMemory())
        return;
    for (qsizetype i = 0; i < myEntries.size(); ++i) {
        if (myEntries.at(i).first == key) {
            myEntries.removeAt(i);
            break;
        }
    }
    if (myCapacity <= 0)
        return;
    myEntries.prepend(Entry(key, table));
    trimTo(myCapacity);
}

void RkColorProfileConverterLookupTableCache::reset()
{
    QMutexLocker lock(&myMutex);
    myEntries.clear();
}

void RkColorProfileConverterLookupTableCache::setCapacity(int tables)
{
    QMutexLocker lock(&myMutex);
    myCapacity = qMax(0, tables);
    trimTo(myCapacity);
}

int RkColorProfileConverterLookupTableCache::capacity() const
{
    QMutexLocker lock(&myMutex);
    return myCapacity;
}

int RkColorProfileConverterLookupTableCache::size() const
{
    QMutexLocker lock(&myMutex);
    return static_cast<int>(myEntries.size());
}

bool RkColorProfileConverterLookupTableCache::contains(const RkColorProfileConverterLookupTableKey& key) const
{
    QMutexLocker lock(&myMutex);
    for (const Entry& entry : std::as_const(myEntries))
        if (entry.first == key)
            return true;
    return false;
}
