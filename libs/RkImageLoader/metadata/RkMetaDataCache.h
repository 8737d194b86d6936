#pragma once

#include <QFileInfo>
#include <QHash>
#include <QReadWriteLock>
#include <memory>

#include "RkMetaData.h"
#include "RkSingleton.h"

// The metadata of every image file asked about, read once and then served
// from memory. Callers share ownership of what they get: an entry that is
// replaced, invalidated or cleared stays valid for whoever still holds it.
class RKIMAGELOADER_EXPORT RkMetaDataCache : public RkSingleton<RkMetaDataCache>
{
public:
    using Entry = std::shared_ptr<RkMetaData>;

    Entry metaData(const QFileInfo& file);
    Entry metaData(const QFileInfo& file, const QByteArray& bytes);
    void invalidate(const QFileInfo& file);
    void clear();

    bool contains(const QFileInfo& file) const;
    Entry retrieve(const QFileInfo& file) const;
    void insert(const QFileInfo& file, const Entry& metaData);
    QString key(const QFileInfo& file) const { return file.absoluteFilePath(); }

private:
    friend class RkSingleton<RkMetaDataCache>;
    RkMetaDataCache();
    Entry insertWhenSizeKnown(const QFileInfo& file, const Entry& metaData);

    QHash<QString, Entry> myEntries;
    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
};
