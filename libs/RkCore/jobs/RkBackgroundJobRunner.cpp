#include "RkBackgroundJobRunner.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QWriteLocker>
#include <algorithm>

#include "RkBackgroundJobManager.h"
#include "RkPlatformIndependent.h"
#include "RkProgressDialogController.h"

RkBackgroundJobRunner::RkBackgroundJobRunner()
    : QObject(nullptr)
{
    // Direct: the report is handled on the worker thread that sends it.
    myPingConnection = connect(backgroundJobManager(), &RkBackgroundJobManager::jobProgress, this,
                               &RkBackgroundJobRunner::processPing, Qt::DirectConnection);
}

RkBackgroundJobRunner::~RkBackgroundJobRunner()
{
    disconnect(myPingConnection);
    // Gives a report that is being delivered right now the time to finish.
    RkPlatformIndependent::instance()->msleep(100);
}

RkBackgroundJobManager* RkBackgroundJobRunner::backgroundJobManager() const
{
    return RkSingleton<RkBackgroundJobManager>::instance();
}

void RkBackgroundJobRunner::scheduleJob(const RkBackgroundJob& job, RkBackgroundJobPriority priority)
{
    QWriteLocker locker(&myLock);
    // A refused job leaves a null task, which the next tick removes.
    myToDo.append(backgroundJobManager()->schedule(job, priority));
}

void RkBackgroundJobRunner::scheduleJob(const RkBackgroundTask& task, RkBackgroundJobPriority priority)
{
    QWriteLocker locker(&myLock);
    myToDo.append(task);
    backgroundJobManager()->schedule(task, priority);
}

void RkBackgroundJobRunner::scheduleJobs(const RkBackgroundJobList& tasks, RkBackgroundJobPriority priority)
{
    QWriteLocker locker(&myLock);
    backgroundJobManager()->schedule(tasks, priority);
    myToDo.append(tasks);
}

void RkBackgroundJobRunner::wait(RkProgressDialogController* progress)
{
    if (progress)
        progress->setTotalSteps(currentToDoCount());
    while (!allDone()) {
        if (progress) {
            progress->setProgress(progress->totalSteps() - currentToDoCount());
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        runOneTick();
    }
    // The loop ends right after the tick that emptied the list; show that last step too.
    if (progress)
        progress->setProgress(progress->totalSteps() - currentToDoCount());
    if (!isCanceled())
        return;
    markAllCanceled();
    while (isThereAJob())
        runOneTick();
}

void RkBackgroundJobRunner::setTickInterval(int milliseconds)
{
    QWriteLocker locker(&myLock);
    myTickIntervalMs = std::max(0, milliseconds);
}

int RkBackgroundJobRunner::tickInterval() const
{
    QReadLocker locker(&myLock);
    return myTickIntervalMs;
}

void RkBackgroundJobRunner::runOneTick()
{
    RkPlatformIndependent::instance()->msleep(static_cast<unsigned int>(tickInterval()));
    QWriteLocker locker(&myLock);
    const RkBackgroundJobList snapshot = myToDo;
    for (const RkBackgroundTask& task : snapshot) {
        if (!backgroundJobManager()->isWaitingOrRunning(task))
            myToDo.removeOne(task);
    }
}

bool RkBackgroundJobRunner::allDone() const
{
    QReadLocker locker(&myLock);
    return myToDo.isEmpty() || myIsCanceled;
}

bool RkBackgroundJobRunner::isThereAJob() const
{
    QReadLocker locker(&myLock);
    return !myToDo.isEmpty();
}

int RkBackgroundJobRunner::currentToDoCount() const
{
    QReadLocker locker(&myLock);
    return int(myToDo.size());
}

bool RkBackgroundJobRunner::isCanceled() const
{
    QReadLocker locker(&myLock);
    return myIsCanceled;
}

void RkBackgroundJobRunner::markAllCanceled()
{
    QWriteLocker locker(&myLock);
    const RkBackgroundJobList snapshot = myToDo;
    for (const RkBackgroundTask& task : snapshot) {
        backgroundJobManager()->setJobCanceled(task);
        myToDo.removeAll(task);
    }
}

void RkBackgroundJobRunner::processCanceled()
{
    QWriteLocker locker(&myLock);
    myIsCanceled = true;
}

void RkBackgroundJobRunner::processPing(int count, RkBackgroundTask theTask)
{
    QReadLocker locker(&myLock);
    if (myToDo.contains(theTask))
        Q_EMIT ping(count);
}
