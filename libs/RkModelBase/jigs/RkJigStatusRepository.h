#pragma once

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

#include "RkDesignElementID.h"
#include "RkJigKey.h"
#include "RkJigStatus.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

class RkJig;

// The user's status of every design element (favourite, recycle bin, ...),
// kept per key in "recycle_bin.xml" of the writable data folder, and the
// elements newly installed by downloads in this run. Readers ask again each
// time; nothing is announced.
//
// The file is replaced as a whole through a temporary file, so a crash while
// saving leaves the previous file, and only its owner may read and write it.
class RKMODELBASE_EXPORT RkJigStatusRepository : public RkSingleton<RkJigStatusRepository>
{
    friend class RkSingleton<RkJigStatusRepository>;

public:
    // How many newly installed elements each kind remembers.
    static constexpr int theNewInstalledLimit = 50;

    // A repository of the given status file, older location of that file and
    // writable folder, instead of the user's own; reads the file at once.
    RkJigStatusRepository(const QString& statusFile, const QString& olderStatusFile, const QString& writableFolder);
    virtual ~RkJigStatusRepository();

    // "none" for a key without an entry.
    RkJigStatus status(const RkJigKey& key) const;
    void setStatus(const RkJigKey& key, const RkJigStatus& status);
    void setStatus(const QList<RkJigKey>& keys, const RkJigStatus& status);
    // Changes the table without saving; "none" removes the entry.
    void updateStatus(const RkJigKey& key, const RkJigStatus& status);
    QList<RkJigKey> keys() const;
    QList<RkJigKey> jigsInStatus(const RkJigStatus& status) const;
    bool isActive(const RkDesignElementID& id) const;
    void enableJig(const RkJigKey& key);
    void markDownloaded(const QSet<RkJigKey>& keys);
    void markNewInstalled(const RkJigKey& key);
    bool isNewInstalled(const RkJigKey& key) const;

    // The path of the file, after moving a file from the older location.
    QString saveFile() const;
    QDomDocument readFromFile() const;
    void decodeXml(const QDomDocument& document);
    void load();
    QDomDocument toXml() const;
    bool writeToFile(const QDomDocument& document) const;
    bool save() const;

    // Clearing the recycle bin.
    QList<RkJig*> loadedJigsInStatus(const RkJigStatus& status) const;
    static QList<QFileInfo> effectiveFiles(const RkJig& jig);
    // Removes the files of the cleared elements that no open document uses;
    // gives the number of elements kept because they are in use.
    int clearRecycleBin(const QSet<RkJigKey>& keysInUse);
    static bool isDirEmpty(const QDir& folder);
    bool deleteDirIfEmpty(const QDir& folder) const;
    // Whether the clearing may remove the file: a regular file (no link) that
    // lies, with every link resolved, inside the writable folder.
    bool mayRemoveFile(const QFileInfo& file) const;

protected:
    RkJigStatusRepository();

private:
    QString currentPath() const;
    QString olderPath() const;
    QString writableFolder() const;
    static bool copyVerified(const QString& source, const QString& target);

    // Empty: the user's own files as the directory configuration names them.
    QString myStatusFile;
    QString myOlderStatusFile;
    QString myWritableFolder;

    mutable QRecursiveMutex myMutex;
    QHash<RkJigKey, RkJigStatus> myStatus;
    QHash<int, QList<RkJigKey>> myNewInstalled;
    mutable QReadWriteLock myNewInstalledLock;
};
