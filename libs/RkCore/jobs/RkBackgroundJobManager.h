#pragma once

#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QWaitCondition>
#include <atomic>
#include <functional>

#include "RkBackgroundJob.h"
#include "RkBackgroundJobList.h"
#include "RkBackgroundJobManagerTimings.h"
#include "RkBackgroundJobPriority.h"
#include "RkBackgroundJobSet.h"
#include "RkBackgroundJobStatus.h"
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
//
// Every public operation takes the manager's lock itself where it needs it.
class RKCORE_EXPORT RkBackgroundJobManager : public QObject,
                                             public RkSingleton<RkBackgroundJobManager>
{
    Q_OBJECT
    friend class RkSingleton<RkBackgroundJobManager>;
    friend class RkBackgroundJobThread;
    // Tests suspend the queue and look inside it through this class.
    friend class RkBackgroundJobManagerTestAccess;

public:
    ~RkBackgroundJobManager() override;
    void setupInstance() override {}

    // Takes effect only before the manager is created.
    static void setPoolSize(int count);
    int poolSize() const;
    // Take effect at once, for the manager that exists and later ones.
    static void setTimings(const RkBackgroundJobManagerTimings& timings);
    static RkBackgroundJobManagerTimings timings();
    static void prepareShutdown();
    static bool isShuttingDown();
    // The last use of the manager: deletes it after its workers have ended
    // (a worker still busy after the shut-down wait ends on its own and is
    // cleaned up later). A later instance() makes a new one.
    static void deleteInstance();

    bool schedule(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void schedule(const RkBackgroundJobList& tasks, RkBackgroundJobPriority priority);
    RkBackgroundTask schedule(const RkBackgroundJob& job, RkBackgroundJobPriority priority);
    bool scheduleJob(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    // Returns when the task is neither waiting nor running, or its
    // cancellation was requested.
    void enforceASAPExecution(const RkBackgroundTask& task);

    bool isCanceled(const RkBackgroundTask& task) const;
    bool anyCanceledJobExists() const;
    void waitUntilThereIsNoCancelledJob() const;

    RkBackgroundJobStatus status(const RkBackgroundTask& task) const;
    bool isWaiting(const RkBackgroundTask& task) const;
    bool isRunning(const RkBackgroundTask& task) const;
    bool isWaitingOrRunning(const RkBackgroundTask& task) const;
    RkBackgroundJobPriority priority(const RkBackgroundTask& task) const;
    int countWaitingJobs() const;
    bool isNoJobWaiting() const;
    int countRunningJobs() const;
    bool isNoJobRunning() const;
    bool isIdle() const;
    // Waits until nothing is waiting or running; gives up after the given
    // number of seconds when it is greater than 0.
    void waitUntilNoJobIsWaitingOrRunning(int seconds) const;
    QMap<RkBackgroundJobPriority, int> queueLengths() const;

    // What a task asks while it runs. They reach only the manager whose
    // worker runs the task, and only while it is alive, so work that outlives
    // its manager stops early and reports nothing.
    static bool isCanceledByManager(const RkBackgroundTask& task);
    static void reportProgress(int count, const RkBackgroundTask& task);

Q_SIGNALS:
    void jobFinished(RkBackgroundTask theTask, bool allOkay);
    void jobProgress(int count, RkBackgroundTask theTask);

public Q_SLOTS:
    void setJobCanceled(const RkBackgroundTask& theJob);

private:
    RkBackgroundJobManager();

    // Liveness of managers by generation, never by address: a new manager
    // may be made at the address of one that is gone.
    static QReadWriteLock& lifeLock();
    // Under lifeLock().
    static bool isLive(quint64 generation);
    // The workers that outlived their manager's shut-down wait; they are
    // joined and deleted once they have ended.
    static void reapOrphanedWorkers();

    void createThreads();
    void lock(const char* label) const;
    void unlock(const char* label) const;
    static bool isSuspendedHere();
    void msleep(unsigned int milliseconds) const;
    // Waits on the end of work until keepWaiting(), asked under the lock, is
    // false or the time is up; returns its last answer.
    bool waitForJobEnd(const std::function<bool()>& keepWaiting, int milliseconds) const;
    void notifyJobEnd();
    // The worker of this manager that runs the calling code, or null.
    RkBackgroundJobThread* ownWorker() const;

    // Called by the workers.
    RkBackgroundTask takeMostImportantJob(bool mayWait);
    // finisherTakesNext: the worker looks at the queue again right after this.
    void reportFinished(const RkBackgroundTask& task, bool allOkay, bool finisherTakesNext);
    void indicateProgress(int count, const RkBackgroundTask& task);
    void setJobFinished(const RkBackgroundTask& theJob, bool finisherTakesNext = false);

    // These expect the caller to hold the lock.
    // runnable counts the tasks seen that may run now; any two of them share no resource.
    RkBackgroundTask mostImportantJob(bool takeFirst, int* runnable = nullptr) const;
    bool isCanceledLocked(const RkBackgroundTask& task) const;
    bool isWaitingLocked(const RkBackgroundTask& task) const;
    bool isRunningLocked(const RkBackgroundTask& task) const;
    RkBackgroundJobPriority priorityLocked(const RkBackgroundTask& task) const;
    RkBackgroundJobPriority highestPriorityForResources(const RkResourceIDSet& resources,
                                                        RkBackgroundJobPriority own) const;
    RkResourceIDSet blockResources(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void unlockResources(const RkBackgroundTask& task);
    // Reads the state without the lock: hold it, or keep the queue quiet.
    bool checkConsistency(const QString& text) const;

    // Tests only: holds the lock on the calling thread, where the manager's
    // own locking does nothing meanwhile, so that the queue can be filled
    // and inspected while no worker takes anything.
    void unitTestSuspendQueue();
    void unitTestResumeQueue();

    const quint64 myGeneration;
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
    // Set by the destructor before it wakes the workers; read under the lock.
    std::atomic<bool> myIsEnding{false};
    // Callers waiting on myJobEndCondition; under the lock.
    mutable int myJobEndWaiters = 0;

    static std::atomic<int> myPoolSize;
    static std::atomic<bool> myIsShuttingDown;
    static std::atomic<bool> myIsSuspended;
    static std::atomic<QThread*> mySuspendingThread;
    static QMutex& myMutex;
    // Workers wait on it for work.
    static QWaitCondition& myWaitCondition;
    // Callers wait on it for work to end.
    static QWaitCondition& myJobEndCondition;
};
