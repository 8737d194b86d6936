#pragma once

#include "RkCoreExport.h"
#include "RkPlatformIndependent.h"

// What the Unix-like systems share: sleeping, the process identity and priority,
// free disk space, the per-user data folder ".lqf" in the home folder, detached
// child processes and permissions.
class RKCORE_EXPORT RkPlatformUnix : public RkPlatformIndependent
{
    Q_OBJECT
public:
    void msleep(unsigned int milliseconds) const override;
    void setIdleProcessPriority() const override;
    // Free bytes of the file system of the nearest existing folder on the way up.
    qint64 diskSpaceAvailable(const QDir& dir) const override;
    int processID() const override;
    QDir programData() const override;
    QDir appData() const override;
    QFileInfo possibleLocationOfDropboxConfiguration() const override;
    bool runProcessDetached(const QString& program, const QList<QString>& arguments) const override;
    bool setFileAccessRightsForEverybody(const QFileInfo& file) const override;

    virtual qint64 diskSpaceAvailablePlatformDependend(const QDir& dir) const = 0;

protected:
    RkPlatformUnix();
};

// Gives the owner full access to the folder and up to four of its parents, up to
// and including the first one that is readable and writable, by running "chmod".
RKCORE_EXPORT void repairUnwriteAbleDirectories(const QString& path);
