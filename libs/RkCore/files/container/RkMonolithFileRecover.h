#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

#include "RkCoreExport.h"

class QThread;
class RkSqliteConnection;

// Tells whether a single-file project container is sound and rebuilds a damaged
// one: every row SQLite can still read is copied into a fresh database beside the
// container ("<path>.fixed.lqfx"), the damaged file is kept as "<path>.backup", and
// the rescued entries are written into a new container at the old path.
// The object lives in its own thread; recover() is meant to be invoked there
// (queued), and reports its six steps through progress() and progressText().
// The rescue file is removed only once the new container has been read back
// complete; a failure on the way (a full disk) puts the damaged container back.
class RKCORE_EXPORT RkMonolithFileRecover : public QObject
{
    Q_OBJECT

public:
    explicit RkMonolithFileRecover(const QString& path);
    ~RkMonolithFileRecover() override;

    // True when the container needs no repair: quick test of the document, or
    // SQLite's integrity check. Files that are no database count as sound.
    bool isOk(bool integrityCheck);
    bool isSuccess() const;

    // "<path>.fixed.lqfx" and "<path>.backup".
    QString repairedPath() const;
    QString backupPath() const;

Q_SIGNALS:
    void progress(int step);
    void progressText(const QString& text);
    void done();

public Q_SLOTS:
    void recover();
    void cancel();

private:
    // The steps of the repair; each false when it failed or the repair was cancelled.
    bool runRecovery();
    // Moves rows that could not take their place into the table (when a name was free).
    bool placeLostRows(RkSqliteConnection& target);
    // Keeps the damaged container as the backup and builds the new one from the
    // rescue file; puts the damaged one back when the new one is not complete.
    bool replaceContainer();
    bool buildContainer();
    // Every rescued entry reads back from the new container as it was rescued.
    bool verifyContainer(const QStringList& entries);

    QString myPath;
    QThread* myThread = nullptr;
    // Set from the graphical thread while the repair runs in the worker thread.
    std::atomic<bool> myCancelled{false};
    std::atomic<bool> mySuccess{false};
};
