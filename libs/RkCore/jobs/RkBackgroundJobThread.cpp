#include "RkBackgroundJobThread.h"

#include <QElapsedTimer>
#include <algorithm>

#include "RkBackgroundJobManager.h"

RkBackgroundJobThread::RkBackgroundJobThread(RkBackgroundJobManager* manager)
    : QThread(nullptr), myManager(manager)
{
    setObjectName(QStringLiteral("Background Job Thread"));
}

void RkBackgroundJobThread::run()
{
    while (!finished())
        doOneThing();
}

bool RkBackgroundJobThread::doOneThing()
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    RkBackgroundTask task;
    {
        // A worker that outlived its manager's end takes nothing more.
        QReadLocker life(&RkBackgroundJobManager::lifeLock());
        if (!RkBackgroundJobManager::isLive(myManager))
            return false;
        task = myManager->takeMostImportantJob();
    }
    if (task.isNull()) {
        const qint64 waited = std::clamp<qint64>(stopwatch.elapsed(), 1, 10);
        myManager->msleep(static_cast<unsigned int>(100 * waited));
        return false;
    }
    myRunningTasks.append(task);
    myManager->runJob(task);
    myRunningTasks.removeLast();
    return true;
}

RkResourceIDSet RkBackgroundJobThread::resources() const
{
    return myRunningTasks.resources();
}

bool RkBackgroundJobThread::finished() const
{
    return myFinished.load();
}

void RkBackgroundJobThread::setFinished()
{
    myFinished.store(true);
}
