#include "RkBackgroundJobThread.h"

#include <QReadLocker>

#include "RkBackgroundJobManager.h"

RkBackgroundJobThread::RkBackgroundJobThread(RkBackgroundJobManager* manager, quint64 generation)
    : QThread(nullptr), myManager(manager), myGeneration(generation)
{
    setObjectName(QStringLiteral("Background Job Thread"));
}

void RkBackgroundJobThread::run()
{
    while (!finished())
        doOneThing();
}

bool RkBackgroundJobThread::doOneThing(bool mayWait)
{
    RkBackgroundTask task;
    {
        // A worker that outlived its manager's end takes nothing more.
        QReadLocker life(&RkBackgroundJobManager::lifeLock());
        if (!RkBackgroundJobManager::isLive(myGeneration))
            return false;
        task = myManager->takeMostImportantJob(mayWait);
    }
    if (task.isNull())
        return false;
    myRunningTasks.append(task);
    // The jobs run outside every lock of the manager.
    const bool allOkay = task.run();
    {
        QReadLocker life(&RkBackgroundJobManager::lifeLock());
        if (RkBackgroundJobManager::isLive(myGeneration))
            myManager->reportFinished(task, allOkay, mayWait && !finished());
    }
    myRunningTasks.removeLast();
    return true;
}

RkResourceIDSet RkBackgroundJobThread::resources() const
{
    return myRunningTasks.resources();
}

quint64 RkBackgroundJobThread::generation() const
{
    return myGeneration;
}

bool RkBackgroundJobThread::finished() const
{
    return myFinished.load();
}

void RkBackgroundJobThread::setFinished()
{
    myFinished.store(true);
}
