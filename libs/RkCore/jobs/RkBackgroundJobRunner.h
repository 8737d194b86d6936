#pragma once

#include <QObject>
#include <QReadWriteLock>

#include "RkBackgroundJob.h"
#include "RkBackgroundJobList.h"
#include "RkBackgroundJobPriority.h"
#include "RkBackgroundTask.h"
#include "RkCoreExport.h"

class RkBackgroundJobManager;
class RkProgressDialogController;

// Fans a batch of work out over the background-job manager and waits for the
// whole batch. The runner remembers what it scheduled and forgets each task
// once the manager no longer knows it; wait() returns when nothing is left.
// One thread schedules and waits; only processPing comes from worker threads.
// Use priorities 0 to 3 only: immediate work would wait inside the manager
// while this runner's lock is held, and the worker's progress report needs it.
class RKCORE_EXPORT RkBackgroundJobRunner : public QObject
{
    Q_OBJECT
public:
    RkBackgroundJobRunner();
    ~RkBackgroundJobRunner() override;

    RkBackgroundJobManager* backgroundJobManager() const;

    void scheduleJob(const RkBackgroundJob& job, RkBackgroundJobPriority priority);
    void scheduleJob(const RkBackgroundTask& task, RkBackgroundJobPriority priority);
    void scheduleJobs(const RkBackgroundJobList& tasks, RkBackgroundJobPriority priority);

    // Returns when every scheduled task has left the manager, or after a cancel
    // request (then the remaining tasks are cancelled in the manager, not awaited).
    void wait(RkProgressDialogController* progress = nullptr);
    // Sleeps one tick, then forgets the tasks the manager no longer knows.
    void runOneTick();
    // The length of a tick (100 ms).
    void setTickInterval(int milliseconds);
    int tickInterval() const;

    bool allDone() const;
    bool isThereAJob() const;
    int currentToDoCount() const;
    bool isCanceled() const;
    void markAllCanceled();

Q_SIGNALS:
    // count more jobs of one of this runner's tasks are done; emitted on the worker thread.
    void ping(int count);

public Q_SLOTS:
    void processCanceled();
    void processPing(int count, RkBackgroundTask theTask);

private:
    Q_DISABLE_COPY(RkBackgroundJobRunner)

    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
    bool myIsCanceled = false;
    int myTickIntervalMs = 100;
    RkBackgroundJobList myToDo;
    QMetaObject::Connection myPingConnection;
};
