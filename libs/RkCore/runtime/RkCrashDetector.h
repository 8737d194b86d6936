#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QString>
#include <memory>

#include "RkCoreExport.h"
#include "RkCrashDetectorEntry.h"
#include "RkSingleton.h"

// Keys of the crash registry.
extern RKCORE_EXPORT const QString CRASH_DETECTOR_LAST_START_DATE_KEY;
extern RKCORE_EXPORT const QString CRASH_DETECTOR_IS_ACTIVE_KEY;
extern RKCORE_EXPORT const QString CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY;
extern RKCORE_EXPORT const QString CRASH_DETECTOR_SAFE_CONTAINER_KEY;
extern RKCORE_EXPORT const QString CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_ON;
extern RKCORE_EXPORT const QString CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_OFF;

// Tells a starting program which earlier runs of the same installation ended
// without a clean shut-down. Every running instance registers under its process
// id in a registry of the installation; a registered instance whose process is
// gone has crashed. Working folders carry the prefix of directoryPraefix().
class RKCORE_EXPORT RkCrashDetector : public RkSingleton<RkCrashDetector>
{
public:
    // The program uses instance(); a detector of its own reads the registry anew.
    RkCrashDetector();
    virtual ~RkCrashDetector();

    bool start();
    void end();
    void setSafeContainer(const QDir& folder);
    void markAsReported(qint64 pid);
    void markAsResolved(qint64 pid);
    void markAsResolved(const RkCrashDetectorEntry& entry);

    bool hasCrashes() const;
    bool isPidCrashed(qint64 pid) const;
    QList<RkCrashDetectorEntry> crashes() const;
    QList<RkCrashDetectorEntry> findRecoverableDirectories() const;
    QList<RkCrashDetectorEntry> unreportedCrashes() const;
    bool hasUnreportedCrashes() const;

    qint64 runningProcessId() const;
    QSet<qint64> runningProcessSet() const;
    QString applicationID() const;
    QString shortApplicationID() const;
    QString directoryPraefix() const;

    QList<QDir> findDeletableDirectories(const QDir& parent) const;
    QDir renameDirToCurrentDirectoryPraefix(const QDir& folder, bool* didRename) const;

    void recordCrashedQtWebEngineProcess(bool gpuOn);
    bool qtWebEngineDidCrashWithGpuOn();
    bool qtWebEngineDidCrashWithGpuOff();

    // The organisation under which a cloned program variant keeps its registry.
    static const QString clonedVariantOrganization;

private:
    QString runningGroup() const;

    std::unique_ptr<QSettings> myRegistry;
    QMap<qint64, RkCrashDetectorEntry> myCrashes;
};
