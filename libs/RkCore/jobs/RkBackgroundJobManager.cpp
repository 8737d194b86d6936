#include "RkBackgroundJobManager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QReadWriteLock>
#include <QThreadPool>
#include <cstdio>

#include "RkBackgroundJobThread.h"
#include "RkPlatformIndependent.h"
#include "RkSingletonSlot.h"

std::atomic<int> RkBackgroundJobManager::myPoolSize{0};
std::atomic<bool> RkBackgroundJobManager::myIsShuttingDown{false};
std::atomic<bool> RkBackgroundJobManager::myIsSuspended{false};
std::atomic<QThread*> RkBackgroundJobManager::mySuspendingThread{nullptr};
// Made when the library is loaded and never destroyed: workers that outlive
// the manager may still touch them at the very end of the process.
QMutex& RkBackgroundJobManager::myMutex = *new QMutex;
QWaitCondition& RkBackgroundJobManager::myWaitCondition = *new QWaitCondition;
RkBackgroundJobManager* RkBackgroundJobManager::ourLiveManager = nullptr;

namespace {
// Takes the manager's lock through its own lock operations, which a unit
// test's suspension of the queue turns into no-ops on the suspending thread.
class Locker
{
public:
    Locker(const RkBackgroundJobManager* manager, const char* begin, const char* end)
        : myManager(manager), myEnd(end)
    {
        myManager->lock(begin);
    }
    ~Locker() { myManager->unlock(myEnd); }

private:
    const RkBackgroundJobManager* myManager;
    const char* myEnd;
};
} // namespace

__attribute__((destructor)) static void zep_dtor()
{
    std::fputs("after main()\n", stderr);
}

QReadWriteLock& RkBackgroundJobManager::lifeLock()
{
    static QReadWriteLock* const theLock = new QReadWriteLock(QReadWriteLock::Recursive);
    return *theLock;
}

bool RkBackgroundJobManager::isLive(const RkBackgroundJobManager* manager)
{
    // Compares addresses only: the manager asked about may be gone.
    return ourLiveManager == manager;
}

RkBackgroundJobManager::RkBackgroundJobManager() : QObject(nullptr)
{
    if (myPoolSize.load() <= 0)
        myPoolSize.store(2 * std::max(1, RkPlatformIndependent::instance()->numberOfCores()));
    {
        QWriteLocker life(&lifeLock());
        ourLiveManager = this;
    }
    createThreads();
    qInfo() << "Created.";
}

RkBackgroundJobManager::~RkBackgroundJobManager()
{
    qWarning() << "terminating" << myPoolSize.load() << "threads";
    prepareShutdown();
    for (RkBackgroundJobThread* thread : std::as_const(myThreads))
        thread->setFinished();
    lock("destructor begin");
    myWaitCondition.wakeAll();
    unlock("destructor end");

    const auto anyRunning = [this] {
        for (RkBackgroundJobThread* thread : std::as_const(myThreads)) {
            if (thread->isRunning())
                return true;
        }
        return false;
    };
    for (int poll = 0; poll < 150 && anyRunning(); ++poll)
        msleep(100);

    // Workers still busy after that finish their task without reporting:
    // from here on they no longer find this manager alive.
    while (!lifeLock().tryLockForWrite(100))
        myWaitCondition.wakeAll();
    if (ourLiveManager == this)
        ourLiveManager = nullptr;
    lifeLock().unlock();
}

void RkBackgroundJobManager::setPoolSize(int count)
{
    myPoolSize.store(count);
}

int RkBackgroundJobManager::poolSize() const
{
    return myPoolSize.load();
}

void RkBackgroundJobManager::createThreads()
{
    const int count = myPoolSize.load();
    for (int i = 0; i < count; ++i) {
        auto* thread = new RkBackgroundJobThread(this);
        myThreads.append(thread);
        thread->start(QThread::LowPriority);
    }
}

void RkBackgroundJobManager::prepareShutdown()
{
    myIsShuttingDown.store(true);
}

bool RkBackgroundJobManager::isShuttingDown()
{
    return myIsShuttingDown.load();
}

void RkBackgroundJobManager::deleteInstance()
{
    RkBackgroundJobManager* manager = instance();
    {
        // Forget the instance first, so that nobody reaches a deleted object.
        RkSingletonSlot* slot = RkSingletonSlot::forType(typeid(RkBackgroundJobManager).name());
        QWriteLocker write(&slot->lock);
        if (slot->instance == manager)
            slot->instance = nullptr;
    }
    delete manager;
}

bool RkBackgroundJobManager::schedule(const RkBackgroundTask& task, RkBackgroundJobPriority priority)
{
    if (task.isNull())
        return true;
    const bool queued = scheduleJob(task, priority);
    if (priority == RkBackgroundJobPriorityImmediate)
        enforceASAPExecution(task);
    return queued;
}

void RkBackgroundJobManager::schedule(const RkBackgroundJobList& tasks, RkBackgroundJobPriority priority)
{
    for (const RkBackgroundTask& task : tasks)
        schedule(task, priority);
}

RkBackgroundTask RkBackgroundJobManager::schedule(const RkBackgroundJob& job, RkBackgroundJobPriority priority)
{
    const RkBackgroundTask task(job);
    if (!schedule(task, priority))
        return RkBackgroundTask();
    return task;
}

bool RkBackgroundJobManager::scheduleJob(const RkBackgroundTask& task, RkBackgroundJobPriority priority)
{
    lock("scheduleJob begin");
    if (isWaiting(task) || isRunning(task)) {
        unlock("scheduleJob premature end");
        return false;
    }
    const RkResourceIDSet resources = blockResources(task, priority);
    // Work that conflicts with waiting work queues behind it; everything else
    // goes to the front.
    bool conflicts = false;
    if (!resources.isEmpty()) {
        for (const RkBackgroundTask& waiting : std::as_const(myWaitingJobs)) {
            if (waiting.resources().intersects(resources)) {
                conflicts = true;
                break;
            }
        }
    }
    if (conflicts)
        myWaitingJobs.append(task);
    else
        myWaitingJobs.prepend(task);
    ++myCountAvailableJobs;
    myWaitCondition.wakeOne();
    unlock("scheduleJob end");
    return true;
}

void RkBackgroundJobManager::enforceASAPExecution(const RkBackgroundTask& task)
{
    if (task.isNull())
        return;
    const bool onWorker = inBackgroundThread();
    bool firstPass = true;
    bool gaveSlotBack = false;
    while (isWaitingOrRunning(task) && !isCanceled(task)) {
        if (onWorker) {
            thisBackgroundThread()->doOneThing();
            continue;
        }
        if (firstPass) {
            firstPass = false;
            QThreadPool* pool = QThreadPool::globalInstance();
            if (pool->contains(QThread::currentThread())) {
                pool->releaseThread();
                gaveSlotBack = true;
            }
        }
        msleep(20);
    }
    if (gaveSlotBack)
        QThreadPool::globalInstance()->reserveThread();
}

RkBackgroundTask RkBackgroundJobManager::takeMostImportantJob()
{
    myWaitingThreads.release();
    Locker locker(this, "takeMostImportantJob begin", "takeMostImportantJob end");
    myWaitingThreads.acquire();
    // Others queue for the lock: take the first task that may run.
    const bool takeFirst = myWaitingThreads.available() > 0;
    if (myCountAvailableJobs.load() == 0) {
        myWaitCondition.wait(&myMutex, 15000);
        if (myCountAvailableJobs.load() == 0)
            return RkBackgroundTask();
    }
    RkBackgroundTask task = mostImportantJob(takeFirst);
    if (!task.isNull()) {
        --myCountAvailableJobs;
        myRunningJobs.insert(task);
        myCountRunningJobs.store(int(myRunningJobs.size()));
        myWaitingJobs.removeOne(task);
    }
    return task;
}

RkBackgroundTask RkBackgroundJobManager::mostImportantJob(bool takeFirst) const
{
    RkResourceIDSet excluded = myRunningJobs.resources();
    if (inBackgroundThread()) {
        // A worker that waits inside one of its own tasks may run work on
        // the resources it holds itself.
        const RkResourceIDSet own = thisBackgroundThread()->resources();
        for (const RkResourceID& id : own)
            excluded.remove(id);
    }
    RkBackgroundTask best;
    int bestPriority = 0;
    for (const RkBackgroundTask& task : myWaitingJobs) {
        if (myRunningJobs.contains(task) || !task.isReady())
            continue;
        const RkResourceIDSet resources = task.resources();
        if (!resources.intersects(excluded)) {
            const int effective = highestPriorityForResources(resources, priority(task));
            if (best.isNull() || effective > bestPriority) {
                best = task;
                if (effective == RkBackgroundJobPriorityImmediate || takeFirst)
                    break;
                bestPriority = effective;
            }
        }
        // Nothing behind a ready task may overtake it on its resources.
        excluded.unite(resources);
    }
    if (best.isNull())
        QThread::yieldCurrentThread();
    return best;
}

void RkBackgroundJobManager::runJob(const RkBackgroundTask& task)
{
    const bool allOkay = task.run();
    QReadLocker life(&lifeLock());
    if (!isLive(this))
        return;
    emit jobFinished(task, allOkay);
    setJobFinished(task);
}

void RkBackgroundJobManager::indicateProgress(int count, const RkBackgroundTask& task)
{
    emit jobProgress(count, task);
}

bool RkBackgroundJobManager::isCanceledByManager(const RkBackgroundTask& task)
{
    QReadLocker life(&lifeLock());
    if (ourLiveManager)
        return ourLiveManager->isCanceled(task);
    // Work still running after the manager's end stops at the next chance.
    return isShuttingDown();
}

void RkBackgroundJobManager::reportProgress(int count, const RkBackgroundTask& task)
{
    QReadLocker life(&lifeLock());
    if (ourLiveManager)
        ourLiveManager->indicateProgress(count, task);
}

void RkBackgroundJobManager::setJobFinished(const RkBackgroundTask& theJob)
{
    Locker locker(this, "setJobFinished begin", "setJobFinished end");
    myRunningJobs.remove(theJob);
    myCountRunningJobs.store(int(myRunningJobs.size()));
    myCanceledJobs.remove(theJob);
    unlockResources(theJob);
}

void RkBackgroundJobManager::setJobCanceled(const RkBackgroundTask& theJob)
{
    if (theJob.isNull())
        return;
    Locker locker(this, "setJobCanceled begin", "setJobCanceled end");
    if (isWaiting(theJob)) {
        --myCountAvailableJobs;
        myWaitingJobs.removeAll(theJob);
        unlockResources(theJob);
    } else if (isRunning(theJob)) {
        myCanceledJobs.insert(theJob);
    }
}

bool RkBackgroundJobManager::isCanceled(const RkBackgroundTask& task) const
{
    Locker locker(this, "isCanceled begin", "isCanceled end");
    return isCanceledInternal(task);
}

bool RkBackgroundJobManager::isCanceledInternal(const RkBackgroundTask& task) const
{
    return myCanceledJobs.contains(task);
}

bool RkBackgroundJobManager::anyCanceledJobExists() const
{
    Locker locker(this, "anyCanceledJobExists begin", "anyCanceledJobExists end");
    return !myCanceledJobs.isEmpty();
}

void RkBackgroundJobManager::waitUntilThereIsNoCancelledJob() const
{
    while (anyCanceledJobExists())
        msleep(10);
}

int RkBackgroundJobManager::status(const RkBackgroundTask& task) const
{
    Locker locker(this, "status begin", "status end");
    if (isCanceledInternal(task))
        return 3;
    if (isWaiting(task))
        return 0;
    if (isRunning(task))
        return 1;
    return 2;
}

bool RkBackgroundJobManager::isWaiting(const RkBackgroundTask& task) const
{
    return myWaitingJobs.contains(task);
}

bool RkBackgroundJobManager::isRunning(const RkBackgroundTask& task) const
{
    return myRunningJobs.contains(task);
}

bool RkBackgroundJobManager::isWaitingOrRunning(const RkBackgroundTask& task) const
{
    Locker locker(this, "isWaitingOrRunning begin", "isWaitingOrRunning end");
    return isWaiting(task) || isRunning(task);
}

RkBackgroundJobPriority RkBackgroundJobManager::priority(const RkBackgroundTask& task) const
{
    return myPriorities.value(task, RkBackgroundJobPriorityLowest);
}

int RkBackgroundJobManager::countWaitingJobs() const
{
    return myCountAvailableJobs.load();
}

bool RkBackgroundJobManager::isNoJobWaiting() const
{
    return countWaitingJobs() == 0;
}

int RkBackgroundJobManager::countRunningJobs() const
{
    return myCountRunningJobs.load();
}

bool RkBackgroundJobManager::isNoJobRunning() const
{
    return countRunningJobs() == 0;
}

bool RkBackgroundJobManager::isIdle() const
{
    Locker locker(this, "isIdle begin", "isIdle end");
    return myRunningJobs.isEmpty() && myWaitingJobs.isEmpty();
}

void RkBackgroundJobManager::waitUntilNoJobIsWaitingOrRunning(int seconds) const
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    forever {
        {
            Locker locker(this, "waitUntilNoJobIsWaitingOrRunning begin",
                          "waitUntilNoJobIsWaitingOrRunning end");
            if (myCountAvailableJobs.load() == 0 && myRunningJobs.isEmpty())
                return;
        }
        if (seconds > 0 && stopwatch.elapsed() / 1000.0 > seconds)
            return;
        msleep(100);
    }
}

QMap<RkBackgroundJobPriority, int> RkBackgroundJobManager::queueLengths() const
{
    Locker locker(this, "queueLengths begin", "queueLengths end");
    QMap<RkBackgroundJobPriority, int> lengths;
    for (const RkBackgroundTask& task : myWaitingJobs)
        ++lengths[priority(task)];
    return lengths;
}

RkBackgroundJobPriority RkBackgroundJobManager::highestPriorityForResources(
    const RkResourceIDSet& resources, RkBackgroundJobPriority own) const
{
    bool found = false;
    int highest = 0;
    for (const RkResourceID& id : resources) {
        auto [it, end] = myBlockedResources.equal_range(id);
        for (; it != end; ++it) {
            if (!found || int(*it) > highest)
                highest = int(*it);
            found = true;
        }
    }
    return found ? RkBackgroundJobPriority(highest) : own;
}

RkResourceIDSet RkBackgroundJobManager::blockResources(const RkBackgroundTask& task,
                                                       RkBackgroundJobPriority priority)
{
    const RkResourceIDSet resources = task.resources();
    if (myPriorities.contains(task)) {
        qWarning() << "INTERNAL ERROR. Used Resources:";
        qWarning() << resources.toString();
    }
    myPriorities.insert(task, priority);
    for (const RkResourceID& id : resources)
        myBlockedResources.insert(id, priority);
    return resources;
}

void RkBackgroundJobManager::unlockResources(const RkBackgroundTask& task)
{
    const RkBackgroundJobPriority recorded = priority(task);
    const RkResourceIDSet resources = task.resources();
    for (const RkResourceID& id : resources) {
        auto it = myBlockedResources.find(id, recorded);
        if (it != myBlockedResources.end())
            myBlockedResources.erase(it);
    }
    myPriorities.remove(task);
    myWaitCondition.wakeAll();
}

bool RkBackgroundJobManager::checkConsistency(const QString& text) const
{
    static QString oldText;
    static qsizetype oldWaiting = -1;
    static qsizetype oldCanceled = -1;
    static qsizetype oldRunning = -1;
    static int oldAvailable = -1;
    static qsizetype oldPriorities = -1;

    const qsizetype waiting = myWaitingJobs.size();
    const qsizetype canceled = myCanceledJobs.size();
    const qsizetype running = myRunningJobs.size();
    const int available = myCountAvailableJobs.load();
    const qsizetype priorities = myPriorities.size();

    bool consistent = available == waiting && available >= 0 && waiting >= 0 && canceled >= 0
                      && running >= 0 && priorities == waiting + running;
    for (const RkBackgroundTask& task : myCanceledJobs) {
        if (!myRunningJobs.contains(task))
            consistent = false;
    }
    if (consistent) {
        oldText = text;
        oldWaiting = waiting;
        oldCanceled = canceled;
        oldRunning = running;
        oldAvailable = available;
        oldPriorities = priorities;
        return true;
    }
    qWarning() << "_______________";
    qWarning() << "INCONSISTENCY DETECTED.";
    qWarning() << "Previous: ";
    qWarning() << oldText;
    qWarning() << "WaitingJobs " << oldWaiting;
    qWarning() << "CanceledJobs " << oldCanceled;
    qWarning() << "RunningJobs " << oldRunning;
    qWarning() << "CountAvailableJobs " << oldAvailable;
    qWarning() << "Priorities" << oldPriorities;
    qWarning() << "__Now:__";
    qWarning() << text;
    qWarning() << "WaitingJobs: " << waiting;
    qWarning() << "CanceledJobs: " << canceled;
    qWarning() << "RunningJobs:" << running;
    qWarning() << "CountAvailableJobs: " << available;
    qWarning() << "Priorities: " << priorities;
    return false;
}

RkBackgroundJobThread* RkBackgroundJobManager::thisBackgroundThread() const
{
    return static_cast<RkBackgroundJobThread*>(QThread::currentThread());
}

bool RkBackgroundJobManager::inBackgroundThread() const
{
    return QThread::currentThread()->inherits("RkBackgroundJobThread");
}

void RkBackgroundJobManager::lock(const char*) const
{
    if (myIsSuspended.load() && mySuspendingThread.load() == QThread::currentThread())
        return;
    myMutex.lock();
}

void RkBackgroundJobManager::unlock(const char*) const
{
    if (myIsSuspended.load() && mySuspendingThread.load() == QThread::currentThread())
        return;
    myMutex.unlock();
}

void RkBackgroundJobManager::msleep(unsigned int milliseconds) const
{
    RkPlatformIndependent::instance()->msleep(milliseconds);
}

void RkBackgroundJobManager::unitTestSuspendQueue()
{
    lock("suspendQueue");
    mySuspendingThread.store(QThread::currentThread());
    myIsSuspended.store(true);
}

void RkBackgroundJobManager::unitTestResumeQueue()
{
    myIsSuspended.store(false);
    mySuspendingThread.store(nullptr);
    myMutex.unlock();
}
