#include "RkMetaDataCache.h"

#include <QDebug>

RkMetaDataCache::RkMetaDataCache()
{
    myEntries.reserve(100000);
}

RkMetaDataCache::Entry RkMetaDataCache::insertWhenSizeKnown(const QFileInfo& file, const Entry& metaData)
{
    // An unknown size means the file could not be read (yet): a photo still
    // being copied must be read again on the next question.
    const QSize size = metaData->unrotatedSize();
    if (size.width() >= 0 && size.height() >= 0)
        insert(file, metaData);
    return metaData;
}

RkMetaDataCache::Entry RkMetaDataCache::metaData(const QFileInfo& file)
{
    if (!file.exists())
        qWarning() << file << "does not exist";
    if (Entry cached = retrieve(file))
        return cached;
    return insertWhenSizeKnown(file, std::make_shared<RkMetaData>(file));
}

RkMetaDataCache::Entry RkMetaDataCache::metaData(const QFileInfo& file, const QByteArray& bytes)
{
    if (!file.exists())
        qWarning() << file << "does not exist";
    if (Entry cached = retrieve(file))
        return cached;
    return insertWhenSizeKnown(file, std::make_shared<RkMetaData>(file, bytes));
}

void RkMetaDataCache::invalidate(const QFileInfo& file)
{
    QWriteLocker lock(&myLock);
    myEntries.remove(key(file));
}

void RkMetaDataCache::clear()
{
    QWriteLocker lock(&myLock);
    myEntries.clear();
}

bool RkMetaDataCache::contains(const QFileInfo& file) const
{
    QReadLocker lock(&myLock);
    return myEntries.contains(key(file));
}

RkMetaDataCache::Entry RkMetaDataCache::retrieve(const QFileInfo& file) const
{
    QReadLocker lock(&myLock);
    return myEntries.value(key(file));
}

void RkMetaDataCache::insert(const QFileInfo& file, const Entry& metaData)
{
    QWriteLocker lock(&myLock);
    myEntries.insert(key(file), metaData);
}
