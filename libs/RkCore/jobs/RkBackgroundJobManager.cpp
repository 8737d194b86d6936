#include "RkBackgroundJobManager.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QReadWriteLock>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>

#include "RkBackgroundJobThread.h"
#include "RkPlatformIndependent.h"

std::atomic<int> RkBackgroundJobManager::myPoolSize{0};
std::atomic<bool> RkBackgroundJobManager::myIsShuttingDown{false};
std::atomic<bool> RkBackgroundJobManager::myIsSuspended{false};
std::atomic<QThread*> RkBackgroundJobManager::mySuspendingThread{nullptr};
// Made when the library is loaded and never destroyed: workers that outlive
// the manager may still touch them at the very end of the process.
QMutex& RkBackgroundJobManager::myMutex = *new QMutex;
QWaitCondition& RkBackgroundJobManager::myWaitCondition = *new QWaitCondition;
QWaitCondition& RkBackgroundJobManager::myJobEndCondition = *new QWaitCondition;

namespace {
// Takes the manager's lock through its own lock operations, which a unit
// test's suspension of the queue turns into no-ops on the suspending thread.
class Locker
{
public:
    Locker(const RkBackgroundJobManager* manager, void (RkBackgroundJobManager::*lock)(const char*) const,
           void (RkBackgroundJobManager::*unlock)(const char*) const, const char* begin, const char* end)
        : myManager(manager), myUnlock(unlock), myEnd(end)
    {
        (myManager->*lock)(begin);
    }
    ~Locker() { (myManager->*myUnlock)(myEnd); }

private:
    const RkBackgroundJobManager* myManager;
    void (RkBackgroundJobManager::*myUnlock)(const char*) const;
    const char* myEnd;
};

#define RK_MANAGER_LOCKER(begin, end) \
    Locker locker(this, &RkBackgroundJobManager::lock, &RkBackgroundJobManager::unlock, begin, end)

// The waits, each readable without a lock from any thread.
struct StoredTimings
{
    std::atomic<int> idleWaitMs;
    std::atomic<int> blockedRetryMs;
    std::atomic<int> immediatePollMs;
    std::atomic<int> cancelPollMs;
    std::atomic<int> drainPollMs;
    std::atomic<int> shutdownPollMs;
    std::atomic<int> shutdownPolls;

    void store(const RkBackgroundJobManagerTimings& timings)
    {
        // A wait below 1 ms would spin.
        idleWaitMs = std::max(1, timings.idleWaitMs);
        blockedRetryMs = std::max(1, timings.blockedRetryMs);
        immediatePollMs = std::max(1, timings.immediatePollMs);
        cancelPollMs = std::max(1, timings.cancelPollMs);
        drainPollMs = std::max(1, timings.drainPollMs);
        shutdownPollMs = std::max(1, timings.shutdownPollMs);
        shutdownPolls = std::max(0, timings.shutdownPolls);
    }
};

StoredTimings& storedTimings()
{
    // Never destroyed, like the lock: orphaned workers may read it at the end.
    static StoredTimings* const timings = [] {
        auto* made = new StoredTimings;
        made->store(RkBackgroundJobManagerTimings());
        return made;
    }();
    return *timings;
}

// The generation of the manager that is alive (0 for none) and that manager,
// both guarded by lifeLock().
quint64 ourLiveGeneration = 0;
RkBackgroundJobManager* ourLiveManager = nullptr;
std::atomic<quint64> ourLastGeneration{0};

QMutex& orphanLock()
{
    static QMutex* const lock = new QMutex;
    return *lock;
}

QList<RkBackgroundJobThread*>& orphans()
{
    static auto* const list = new QList<RkBackgroundJobThread*>;
    return *list;
}

quint64 nextGeneration()
{
    return ++ourLastGeneration;
}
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

bool RkBackgroundJobManager::isLive(quint64 generation)
{
    return generation != 0 && generation == ourLiveGeneration;
}

void RkBackgroundJobManager::reapOrphanedWorkers()
{
    QMutexLocker locker(&orphanLock());
    QList<RkBackgroundJobThread*>& list = orphans();
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->wait(0)) {
            delete *it;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

RkBackgroundJobManager::RkBackgroundJobManager() : QObject(nullptr), myGeneration(nextGeneration())
{
    reapOrphanedWorkers();
    if (myPoolSize.load() <= 0)
        myPoolSize.store(2 * std::max(1, RkPlatformIndependent::instance()->numberOfCores()));
    {
        QWriteLocker life(&lifeLock());
        ourLiveGeneration = myGeneration;
        ourLiveManager = this;
    }
    createThreads();
    qInfo() << "Created.";
}

RkBackgroundJobManager::~RkBackgroundJobManager()
{
    qWarning() << "terminating" << myPoolSize.load() << "threads";
    prepareShutdown();
    myIsEnding.store(true);
    for (RkBackgroundJobThread* thread : std::as_const(myThreads))
        thread->setFinished();

    // Workers look at myIsEnding under the lock before they wait, so none
    // misses this wake-up; it is repeated for the whole wait all the same.
    const StoredTimings& timings = storedTimings();
    QList<RkBackgroundJobThread*> busy = myThreads;
    for (int poll = 0; poll <= timings.shutdownPolls.load() && !busy.isEmpty(); ++poll) {
        lock("destructor begin");
        myWaitCondition.wakeAll();
        myJobEndCondition.wakeAll();
        unlock("destructor end");
        if (poll == timings.shutdownPolls.load())
            break;
        QDeadlineTimer deadline(timings.shutdownPollMs.load());
        for (auto it = busy.begin(); it != busy.end();) {
            if ((*it)->wait(deadline))
                it = busy.erase(it);
            else
                ++it;
        }
    }

    // Workers still busy after that finish their task without reporting:
    // from here on they no longer find this manager alive.
    while (!lifeLock().tryLockForWrite(100))
        myWaitCondition.wakeAll();
    if (ourLiveGeneration == myGeneration) {
        ourLiveGeneration = 0;
        ourLiveManager = nullptr;
    }
    lifeLock().unlock();

    {
        QMutexLocker locker(&orphanLock());
        for (RkBackgroundJobThread* thread : std::as_const(myThreads)) {
            if (busy.contains(thread)) {
                qWarning() << "a background job outlives the shut-down; its worker ends on its own";
                orphans().append(thread);
            } else {
                thread->wait();
                delete thread;
            }
        }
    }
    myThreads.clear();
    reapOrphanedWorkers();
}

void RkBackgroundJobManager::setPoolSize(int count)
{
    myPoolSize.store(count);
}

int RkBackgroundJobManager::poolSize() const
{
    return myPoolSize.load();
}

void RkBackgroundJobManager::setTimings(const RkBackgroundJobManagerTimings& timings)
{
    storedTimings().store(timings);
    // Waiters pick up shorter waits at once.
    if (isSuspendedHere())
        return;
    QMutexLocker locker(&myMutex);
    myWaitCondition.wakeAll();
    myJobEndCondition.wakeAll();
}

RkBackgroundJobManagerTimings RkBackgroundJobManager::timings()
{
    const StoredTimings& stored = storedTimings();
    RkBackgroundJobManagerTimings timings;
    timings.idleWaitMs = stored.idleWaitMs.load();
    timings.blockedRetryMs = stored.blockedRetryMs.load();
    timings.immediatePollMs = stored.immediatePollMs.load();
    timings.cancelPollMs = stored.cancelPollMs.load();
    timings.drainPollMs = stored.drainPollMs.load();
    timings.shutdownPollMs = stored.shutdownPollMs.load();
    timings.shutdownPolls = stored.shutdownPolls.load();
    return timings;
}

void RkBackgroundJobManager::createThreads()
{
    const int count = myPoolSize.load();
    for (int i = 0; i < count; ++i) {
        auto* thread = new RkBackgroundJobThread(this, myGeneration);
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
    // Forget the instance first, so that nobody reaches a deleted object.
    forgetInstance(manager);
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
    if (isWaitingLocked(task) || isRunningLocked(task)) {
        unlock("scheduleJob premature end");
        return false;
    }
    const RkResourceIDSet resources = blockResources(task, priority);
    // Work that conflicts with waiting work queues behind it; everything else
    // goes to the front.
    bool conflicts = false;
    bool heldUp = false;
    if (!resources.isEmpty()) {
        for (const RkBackgroundTask& waiting : std::as_const(myWaitingJobs)) {
            if (waiting.resources().intersects(resources)) {
                conflicts = true;
                // Only a ready task ahead keeps the new one from running.
                if (waiting.isReady()) {
                    heldUp = true;
                    break;
                }
            }
        }
        heldUp = heldUp || resources.intersects(myRunningJobs.resources());
    }
    if (conflicts)
        myWaitingJobs.append(task);
    else
        myWaitingJobs.prepend(task);
    ++myCountAvailableJobs;
    // Work that must wait for other work is taken when that ends; waking a
    // worker for it would only make it scan the queue in vain.
    if (!heldUp)
        myWaitCondition.wakeOne();
    unlock("scheduleJob end");
    return true;
}

void RkBackgroundJobManager::enforceASAPExecution(const RkBackgroundTask& task)
{
    if (task.isNull())
        return;
    const auto pending = [this, &task] {
        return (isWaitingLocked(task) || isRunningLocked(task)) && !isCanceledLocked(task);
    };
    RkBackgroundJobThread* worker = ownWorker();
    if (worker) {
        // The worker keeps working through the queue, the awaited task
        // included, even where it needs resources this worker holds itself.
        const int pollMs = storedTimings().immediatePollMs.load();
        forever {
            // Held while this manager is used: it may end meanwhile, and then
            // this worker outlives it and leaves at once.
            QReadLocker life(&lifeLock());
            if (!isLive(worker->generation()) || !isWaitingOrRunning(task) || isCanceled(task))
                return;
            if (!worker->doOneThing(false))
                waitForJobEnd(pending, pollMs);
        }
    }

    {
        RK_MANAGER_LOCKER("enforceASAPExecution begin", "enforceASAPExecution end");
        if (!pending())
            return;
    }
    // A thread of the global pool gives its slot back while it waits, so
    // that the pool may start another thread meanwhile.
    QThreadPool* pool = QThreadPool::globalInstance();
    const bool gaveSlotBack = pool->contains(QThread::currentThread());
    if (gaveSlotBack)
        pool->releaseThread();
    while (waitForJobEnd(pending, storedTimings().immediatePollMs.load())) {
    }
    if (gaveSlotBack)
        pool->reserveThread();
}

RkBackgroundTask RkBackgroundJobManager::takeMostImportantJob(bool mayWait)
{
    myWaitingThreads.release();
    RK_MANAGER_LOCKER("takeMostImportantJob begin", "takeMostImportantJob end");
    myWaitingThreads.acquire();
    // Others queue for the lock: take the first task that may run.
    const bool takeFirst = myWaitingThreads.available() > 0;
    const bool waitAllowed = mayWait && !myIsEnding.load() && !isSuspendedHere();
    if (myCountAvailableJobs.load() == 0) {
        if (waitAllowed)
            myWaitCondition.wait(&myMutex, storedTimings().idleWaitMs.load());
        if (myCountAvailableJobs.load() == 0)
            return RkBackgroundTask();
    }
    int runnable = 0;
    RkBackgroundTask task = mostImportantJob(takeFirst, &runnable);
    if (task.isNull()) {
        // Queued work that may not run yet: a task's end wakes this worker,
        // a task that becomes ready is seen at the next look.
        if (waitAllowed && !myIsEnding.load())
            myWaitCondition.wait(&myMutex, storedTimings().blockedRetryMs.load());
        return task;
    }
    --myCountAvailableJobs;
    myRunningJobs.insert(task);
    myCountRunningJobs.store(int(myRunningJobs.size()));
    myWaitingJobs.removeOne(task);
    // Another task may run beside this one: pass the wake-up on to one more
    // worker, which passes it on in turn. Workers that queue for the lock
    // are awake anyway.
    if (runnable > 1 && !takeFirst)
        myWaitCondition.wakeOne();
    return task;
}

RkBackgroundTask RkBackgroundJobManager::mostImportantJob(bool takeFirst, int* runnable) const
{
    RkResourceIDSet excluded = myRunningJobs.resources();
    if (const RkBackgroundJobThread* worker = ownWorker()) {
        // A worker that waits inside one of its own tasks may run work on
        // the resources it holds itself.
        const RkResourceIDSet own = worker->resources();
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
            if (runnable)
                ++*runnable;
            const int effective = highestPriorityForResources(resources, priorityLocked(task));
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

void RkBackgroundJobManager::reportFinished(const RkBackgroundTask& task, bool allOkay, bool finisherTakesNext)
{
    emit jobFinished(task, allOkay);
    setJobFinished(task, finisherTakesNext);
}

void RkBackgroundJobManager::indicateProgress(int count, const RkBackgroundTask& task)
{
    emit jobProgress(count, task);
}

bool RkBackgroundJobManager::isCanceledByManager(const RkBackgroundTask& task)
{
    QReadLocker life(&lifeLock());
    const auto* worker = qobject_cast<const RkBackgroundJobThread*>(QThread::currentThread());
    // Work of a manager that has ended stops at the next chance.
    if (worker && !isLive(worker->generation()))
        return true;
    if (ourLiveManager)
        return ourLiveManager->isCanceled(task);
    return isShuttingDown();
}

void RkBackgroundJobManager::reportProgress(int count, const RkBackgroundTask& task)
{
    QReadLocker life(&lifeLock());
    const auto* worker = qobject_cast<const RkBackgroundJobThread*>(QThread::currentThread());
    if (worker && !isLive(worker->generation()))
        return;
    if (ourLiveManager)
        ourLiveManager->indicateProgress(count, task);
}

void RkBackgroundJobManager::setJobFinished(const RkBackgroundTask& theJob, bool finisherTakesNext)
{
    RK_MANAGER_LOCKER("setJobFinished begin", "setJobFinished end");
    myRunningJobs.remove(theJob);
    myCountRunningJobs.store(int(myRunningJobs.size()));
    myCanceledJobs.remove(theJob);
    unlockResources(theJob);
    // Freed resources may let queued work run. The worker that ended the
    // task looks at the queue itself next, and wakes another if more can
    // run; otherwise one waiting worker is woken.
    if (!finisherTakesNext && !theJob.resources().isEmpty() && myCountAvailableJobs.load() > 0)
        myWaitCondition.wakeOne();
    notifyJobEnd();
}

void RkBackgroundJobManager::setJobCanceled(const RkBackgroundTask& theJob)
{
    if (theJob.isNull())
        return;
    RK_MANAGER_LOCKER("setJobCanceled begin", "setJobCanceled end");
    if (isWaitingLocked(theJob)) {
        --myCountAvailableJobs;
        myWaitingJobs.removeAll(theJob);
        unlockResources(theJob);
        // Work queued behind it may run now.
        if (myCountAvailableJobs.load() > 0)
            myWaitCondition.wakeOne();
        notifyJobEnd();
    } else if (isRunningLocked(theJob)) {
        myCanceledJobs.insert(theJob);
        // Those waiting for the task stop waiting once its cancellation was requested.
        notifyJobEnd();
    }
}

bool RkBackgroundJobManager::isCanceled(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("isCanceled begin", "isCanceled end");
    return isCanceledLocked(task);
}

bool RkBackgroundJobManager::isCanceledLocked(const RkBackgroundTask& task) const
{
    return myCanceledJobs.contains(task);
}

bool RkBackgroundJobManager::anyCanceledJobExists() const
{
    RK_MANAGER_LOCKER("anyCanceledJobExists begin", "anyCanceledJobExists end");
    return !myCanceledJobs.isEmpty();
}

void RkBackgroundJobManager::waitUntilThereIsNoCancelledJob() const
{
    while (waitForJobEnd([this] { return !myCanceledJobs.isEmpty(); }, storedTimings().cancelPollMs.load())) {
    }
}

RkBackgroundJobStatus RkBackgroundJobManager::status(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("status begin", "status end");
    if (isCanceledLocked(task))
        return RkBackgroundJobStatus::CancelRequested;
    if (isWaitingLocked(task))
        return RkBackgroundJobStatus::Waiting;
    if (isRunningLocked(task))
        return RkBackgroundJobStatus::Running;
    return RkBackgroundJobStatus::Absent;
}

bool RkBackgroundJobManager::isWaiting(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("isWaiting begin", "isWaiting end");
    return isWaitingLocked(task);
}

bool RkBackgroundJobManager::isWaitingLocked(const RkBackgroundTask& task) const
{
    return myWaitingJobs.contains(task);
}

bool RkBackgroundJobManager::isRunning(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("isRunning begin", "isRunning end");
    return isRunningLocked(task);
}

bool RkBackgroundJobManager::isRunningLocked(const RkBackgroundTask& task) const
{
    return myRunningJobs.contains(task);
}

bool RkBackgroundJobManager::isWaitingOrRunning(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("isWaitingOrRunning begin", "isWaitingOrRunning end");
    return isWaitingLocked(task) || isRunningLocked(task);
}

RkBackgroundJobPriority RkBackgroundJobManager::priority(const RkBackgroundTask& task) const
{
    RK_MANAGER_LOCKER("priority begin", "priority end");
    return priorityLocked(task);
}

RkBackgroundJobPriority RkBackgroundJobManager::priorityLocked(const RkBackgroundTask& task) const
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
    RK_MANAGER_LOCKER("isIdle begin", "isIdle end");
    return myRunningJobs.isEmpty() && myWaitingJobs.isEmpty();
}

void RkBackgroundJobManager::waitUntilNoJobIsWaitingOrRunning(int seconds) const
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    const auto busy = [this] { return myCountAvailableJobs.load() != 0 || !myRunningJobs.isEmpty(); };
    forever {
        qint64 waitMs = storedTimings().drainPollMs.load();
        if (seconds > 0) {
            const qint64 left = qint64(seconds) * 1000 - stopwatch.elapsed();
            if (left < 0)
                return;
            waitMs = std::clamp<qint64>(left, 1, waitMs);
        }
        if (!waitForJobEnd(busy, int(waitMs)))
            return;
    }
}

QMap<RkBackgroundJobPriority, int> RkBackgroundJobManager::queueLengths() const
{
    RK_MANAGER_LOCKER("queueLengths begin", "queueLengths end");
    QMap<RkBackgroundJobPriority, int> lengths;
    for (const RkBackgroundTask& task : myWaitingJobs)
        ++lengths[priorityLocked(task)];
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
    const RkBackgroundJobPriority recorded = priorityLocked(task);
    const RkResourceIDSet resources = task.resources();
    for (const RkResourceID& id : resources) {
        auto it = myBlockedResources.find(id, recorded);
        if (it != myBlockedResources.end())
            myBlockedResources.erase(it);
    }
    myPriorities.remove(task);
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

RkBackgroundJobThread* RkBackgroundJobManager::ownWorker() const
{
    auto* worker = qobject_cast<RkBackgroundJobThread*>(QThread::currentThread());
    return worker && worker->generation() == myGeneration ? worker : nullptr;
}

void RkBackgroundJobManager::lock(const char*) const
{
    if (isSuspendedHere())
        return;
    myMutex.lock();
}

void RkBackgroundJobManager::unlock(const char*) const
{
    if (isSuspendedHere())
        return;
    myMutex.unlock();
}

bool RkBackgroundJobManager::isSuspendedHere()
{
    return myIsSuspended.load() && mySuspendingThread.load() == QThread::currentThread();
}

void RkBackgroundJobManager::msleep(unsigned int milliseconds) const
{
    RkPlatformIndependent::instance()->msleep(milliseconds);
}

bool RkBackgroundJobManager::waitForJobEnd(const std::function<bool()>& keepWaiting, int milliseconds) const
{
    if (isSuspendedHere()) {
        // The lock is held on this thread already; nothing can end meanwhile
        // anyway, as no worker gets the lock.
        const bool waiting = keepWaiting();
        if (waiting)
            msleep(unsigned(milliseconds));
        return waiting;
    }
    QMutexLocker locker(&myMutex);
    if (!keepWaiting())
        return false;
    ++myJobEndWaiters;
    myJobEndCondition.wait(&myMutex, milliseconds);
    --myJobEndWaiters;
    return keepWaiting();
}

void RkBackgroundJobManager::notifyJobEnd()
{
    if (myJobEndWaiters > 0)
        myJobEndCondition.wakeAll();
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
