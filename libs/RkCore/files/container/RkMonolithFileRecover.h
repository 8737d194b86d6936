#pragma once

#include <QObject>
#include <QString>

#include <atomic>

#include "RkCoreExport.h"

class QThread;

// Tells whether a single-file project container is sound and rebuilds a damaged
// one: every row SQLite can still read is copied into a fresh database beside the
// container ("<path>.fixed.lqfx"), the damaged file is kept as "<path>.backup", and
// the rescued entries are written into a new container at the old path.
// The object lives in its own thread; recover() is meant to be invoked there
// (queued), and reports its six steps through progress() and progressText().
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
    bool runRecovery();

    QString myPath;
    QThread* myThread = nullptr;
    // Set from the graphical thread while the repair runs in the worker thread.
    std::atomic<bool> myCancelled{false};
    std::atomic<bool> mySuccess{false};
};
