#pragma once

#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QWaitCondition>
#include <atomic>

#include "RkBackgroundJob.h"
#include "RkBackgroundJobList.h"
#include "RkBackgroundJobPriority.h"
#include "RkBackgroundJobSet.h"
#include "RkBackgroundTask.h"
#include "RkCoreExport.h"
#include "RkSingleton.h"

class RkBackgroundJobThread;
class QReadWriteLock;

// The process-wide scheduler of background work. A task runs only when its
// resources are free of every running task and of every ready task ahead of
// it in the queue; a task inherits the highest priority of every waiting or
// running task that shares a resource with it; immediate work (priority 4)
// is taken at once and its scheduling call waits until it is done.
class RKCORE_EXPORT RkBackgroundJobManager : public QObject,
                                             public RkSingleton<RkBackgroundJobManager>
{
    Q_OBJECT
    friend class RkSingleton<RkBackgroundJobManager>;
    friend class RkBackgroundJobThread;

public:
    ~RkBackgroundJobManager() override;
    void setupInstance() override {}

    // Takes effect only before the manager is created.
    static void setPoolSize(int count);
    int poolSize() const;
    void createThreads();
    static void prepareShutdown();
    static bool isShuttingDown();
    // The last use of the manager: deletes it. A later instance() makes a new one.
    static void deleteInstance();

    bool schedule(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void schedule(const RkBackgroundJobList& tasks, RkBackgroundJobPriority priority);
    RkBackgroundTask schedule(const RkBackgroundJob& job, RkBackgroundJobPriority priority);
    bool scheduleJob(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void enforceASAPExecution(const RkBackgroundTask& task);

    RkBackgroundTask takeMostImportantJob();
    RkBackgroundTask mostImportantJob(bool takeFirst) const;
    void runJob(const RkBackgroundTask& task);
    void indicateProgress(int count, const RkBackgroundTask& task);

    bool isCanceled(const RkBackgroundTask& task) const;
    bool isCanceledInternal(const RkBackgroundTask& task) const;
    bool anyCanceledJobExists() const;
    void waitUntilThereIsNoCancelledJob() const;

    int status(const RkBackgroundTask& task) const;
    bool isWaiting(const RkBackgroundTask& task) const;
    bool isRunning(const RkBackgroundTask& task) const;
    bool isWaitingOrRunning(const RkBackgroundTask& task) const;
    RkBackgroundJobPriority priority(const RkBackgroundTask& task) const;
    int countWaitingJobs() const;
    bool isNoJobWaiting() const;
    int countRunningJobs() const;
    bool isNoJobRunning() const;
    bool isIdle() const;
    void waitUntilNoJobIsWaitingOrRunning(int seconds) const;
    QMap<RkBackgroundJobPriority, int> queueLengths() const;
    RkBackgroundJobPriority highestPriorityForResources(const RkResourceIDSet& resources,
                                                        RkBackgroundJobPriority own) const;
    RkResourceIDSet blockResources(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void unlockResources(const RkBackgroundTask& task);
    bool checkConsistency(const QString& text) const;
    RkBackgroundJobThread* thisBackgroundThread() const;
    bool inBackgroundThread() const;
    void lock(const char* label) const;
    void unlock(const char* label) const;
    void msleep(unsigned int milliseconds) const;

    // What a task asks while it runs. They reach only a manager that is still
    // alive, so work that outlives the manager's end stops early and reports
    // nothing.
    static bool isCanceledByManager(const RkBackgroundTask& task);
    static void reportProgress(int count, const RkBackgroundTask& task);

Q_SIGNALS:
    void jobFinished(RkBackgroundTask theTask, bool allOkay);
    void jobProgress(int count, RkBackgroundTask theTask);

public Q_SLOTS:
    void unitTestSuspendQueue();
    void unitTestResumeQueue();
    void setJobFinished(const RkBackgroundTask& theJob);
    void setJobCanceled(const RkBackgroundTask& theJob);

private:
    RkBackgroundJobManager();
    static QReadWriteLock& lifeLock();
    static bool isLive(const RkBackgroundJobManager* manager);

    std::atomic<int> myCountAvailableJobs{0};
    RkBackgroundJobList myWaitingJobs;
    RkBackgroundJobSet myRunningJobs;
    RkBackgroundJobSet myCanceledJobs;
    QMultiHash<RkResourceID, RkBackgroundJobPriority> myBlockedResources;
    QList<RkBackgroundJobThread*> myThreads;
    QHash<RkBackgroundTask, RkBackgroundJobPriority> myPriorities;
    mutable QSemaphore myWaitingThreads{0};
    // Mirrors the size of myRunningJobs for readers without the lock.
    std::atomic<int> myCountRunningJobs{0};

    static std::atomic<int> myPoolSize;
    static std::atomic<bool> myIsShuttingDown;
    static std::atomic<bool> myIsSuspended;
    static std::atomic<QThread*> mySuspendingThread;
    static QMutex& myMutex;
    static QWaitCondition& myWaitCondition;
    // The manager that is alive, guarded by lifeLock().
    static RkBackgroundJobManager* ourLiveManager;
};
