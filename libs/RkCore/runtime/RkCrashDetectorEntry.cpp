#include "RkCrashDetectorEntry.h"

RkCrashDetectorEntry::RkCrashDetectorEntry(qint64 pid, bool crashed, bool reported, const QDateTime& time,
                                           const QDir& folder)
    : myProcessId(pid), myCrashed(crashed), myReported(reported), myCrashTime(time), mySafeContainerDir(folder)
{
}

RkCrashDetectorEntry::~RkCrashDetectorEntry() = default;

qint64 RkCrashDetectorEntry::processId() const
{
    return myProcessId;
}

bool RkCrashDetectorEntry::hasCrashed() const
{
    return myCrashed;
}

bool RkCrashDetectorEntry::hasBeenReported() const
{
    return myReported;
}

QDateTime RkCrashDetectorEntry::crashTime() const
{
    return myCrashTime;
}

QDir RkCrashDetectorEntry::safeContainerDir() const
{
    return mySafeContainerDir;
}

bool RkCrashDetectorEntry::hasSafeContainerDir() const
{
    return mySafeContainerDir != QDir(QString());
}

QFileInfo RkCrashDetectorEntry::autoSaveFile() const
{
    const QFileInfo file(mySafeContainerDir, autoRestoreFileName());
    return file.isFile() && file.isReadable() ? file : QFileInfo();
}

QString RkCrashDetectorEntry::autoRestoreFileName()
{
    return QStringLiteral("autorestore.lqf");
}
