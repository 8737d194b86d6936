#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "RkCoreExport.h"

// One earlier run of the installation that ended without a clean shut-down.
class RKCORE_EXPORT RkCrashDetectorEntry
{
public:
    RkCrashDetectorEntry(qint64 pid, bool crashed, bool reported, const QDateTime& time, const QDir& folder);
    virtual ~RkCrashDetectorEntry();

    qint64 processId() const;
    bool hasCrashed() const;
    bool hasBeenReported() const;
    QDateTime crashTime() const;
    QDir safeContainerDir() const;
    // Whether a working folder was registered (an empty path gives the current folder).
    bool hasSafeContainerDir() const;
    // The project saved for automatic restore in the working folder, when readable.
    QFileInfo autoSaveFile() const;
    static QString autoRestoreFileName();

private:
    qint64 myProcessId;
    bool myCrashed;
    bool myReported;
    QDateTime myCrashTime;
    QDir mySafeContainerDir;
};
