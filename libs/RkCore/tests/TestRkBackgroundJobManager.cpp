#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include "RkBackgroundJobManager.h"
#include "RkBackgroundTestJob.h"
#include "RkTestRegistry.h"

// The manager's lock-held internals and its queue suspension, for the tests.
class RkBackgroundJobManagerTestAccess
{
public:
    static void suspend(RkBackgroundJobManager* manager) { manager->unitTestSuspendQueue(); }
    static void resume(RkBackgroundJobManager* manager) { manager->unitTestResumeQueue(); }
    static bool checkConsistency(RkBackgroundJobManager* manager, const QString& text)
    {
        return manager->checkConsistency(text);
    }
    static RkBackgroundTask mostImportantJob(RkBackgroundJobManager* manager, bool takeFirst)
    {
        return manager->mostImportantJob(takeFirst);
    }
};
using Access = RkBackgroundJobManagerTestAccess;

namespace {
RkResourceIDSet res(std::initializer_list<const char*> names)
{
    RkResourceIDSet set;
    for (const char* name : names)
        set.insert(RkResourceID(QString::fromLatin1(name), 0));
    return set;
}

// The order in which jobs ran, by name.
class RunLog
{
public:
    std::function<bool()> entry(const QString& name)
    {
        return [this, name] {
            QMutexLocker locker(&myMutex);
            myNames.append(name);
            return true;
        };
    }
    QStringList names()
    {
        QMutexLocker locker(&myMutex);
        return myNames;
    }
    void clear()
    {
        QMutexLocker locker(&myMutex);
        myNames.clear();
    }

private:
    QMutex myMutex;
    QStringList myNames;
};

// Keeps workers busy until released.
class Blocker
{
public:
    RkBackgroundTask task(const QString& name, const RkResourceIDSet& resources = {})
    {
        return RkBackgroundTask(RkBackgroundTestJob(name, [this] {
            myStarted.release();
            myRelease.acquire();
            return true;
        }, resources));
    }
    bool waitStarted(int count = 1) { return myStarted.tryAcquire(count, 5000); }
    void release(int count = 1) { myRelease.release(count); }

private:
    QSemaphore myStarted;
    QSemaphore myRelease;
};

RkBackgroundJobManager* manager()
{
    return RkBackgroundJobManager::instance();
}

bool consistentNow(const QString& text)
{
    Access::suspend(manager());
    const bool consistent = Access::checkConsistency(manager(), text);
    Access::resume(manager());
    return consistent;
}

// Short waits, so that every test runs in milliseconds.
RkBackgroundJobManagerTimings shortTimings()
{
    RkBackgroundJobManagerTimings timings;
    timings.idleWaitMs = 50;
    timings.blockedRetryMs = 5;
    timings.immediatePollMs = 5;
    timings.cancelPollMs = 2;
    timings.drainPollMs = 5;
    timings.shutdownPollMs = 10;
    timings.shutdownPolls = 500;
    return timings;
}

// Waits that would stall a test for a minute: only wake-ups can keep it quick.
RkBackgroundJobManagerTimings minuteTimings()
{
    RkBackgroundJobManagerTimings timings = shortTimings();
    timings.idleWaitMs = 60000;
    timings.blockedRetryMs = 60000;
    timings.immediatePollMs = 60000;
    timings.cancelPollMs = 60000;
    timings.drainPollMs = 60000;
    return timings;
}

// Whether fn returns while every poll is a minute long: only a wake-up can
// end its waits in time.
bool returnsWithoutPolling(const std::function<void()>& fn)
{
    RkBackgroundJobManager::setTimings(minuteTimings());
    QFuture<void> call = QtConcurrent::run(fn);
    QDeadlineTimer deadline(10000);
    while (!call.isFinished() && !deadline.hasExpired())
        QThread::msleep(1);
    const bool returned = call.isFinished();
    // Shorter waits wake whatever still waits, so that the call ends either way.
    RkBackgroundJobManager::setTimings(shortTimings());
    call.waitForFinished();
    return returned;
}

// A job that is not ready until told, and counts how often it was asked.
class LateJob : public RkBackgroundTestJob
{
public:
    LateJob(const QString& name, std::function<bool()> body, const RkResourceIDSet& resources,
            std::shared_ptr<std::atomic<bool>> ready, std::shared_ptr<std::atomic<int>> asked)
        : RkBackgroundTestJob(name, std::move(body), resources), myReady(std::move(ready)), myAsked(std::move(asked))
    {
    }
    RkBackgroundJob* clone() const override { return new LateJob(*this); }
    bool isReady() const override
    {
        ++*myAsked;
        return myReady->load();
    }

private:
    std::shared_ptr<std::atomic<bool>> myReady;
    std::shared_ptr<std::atomic<int>> myAsked;
};

// A plain model of the queue for one worker that is free only after every
// task was queued: where each task is queued and in which order it is taken.
struct ModelTask
{
    QString name;
    int priority;
    RkResourceIDSet resources;
};

QStringList modelOrder(const QList<ModelTask>& scheduled)
{
    QList<ModelTask> queue;
    for (const ModelTask& task : scheduled) {
        bool conflicts = false;
        for (const ModelTask& waiting : queue)
            conflicts = conflicts || waiting.resources.intersects(task.resources);
        if (conflicts)
            queue.append(task);
        else
            queue.prepend(task);
    }
    QStringList order;
    while (!queue.isEmpty()) {
        RkResourceIDSet excluded;
        qsizetype best = -1;
        int bestPriority = 0;
        for (qsizetype i = 0; i < queue.size(); ++i) {
            const ModelTask& task = queue.at(i);
            if (!task.resources.intersects(excluded)) {
                int effective = task.priority;
                for (const ModelTask& other : queue) {
                    if (other.resources.intersects(task.resources))
                        effective = std::max(effective, other.priority);
                }
                if (best < 0 || effective > bestPriority) {
                    best = i;
                    bestPriority = effective;
                }
            }
            excluded.unite(task.resources);
        }
        order.append(queue.takeAt(best).name);
    }
    return order;
}
} // namespace

class TestRkBackgroundJobManager : public QObject
{
    Q_OBJECT
private:
    RunLog myLog;
    Blocker myBlocker;

    RkBackgroundTask logged(const QString& name, const RkResourceIDSet& resources = {})
    {
        return RkBackgroundTask(RkBackgroundTestJob(name, myLog.entry(name), resources));
    }
    // Occupies the single worker; returns the blocking task.
    RkBackgroundTask occupy(const QString& name = QStringLiteral("blocker"))
    {
        const RkBackgroundTask blocker = myBlocker.task(name);
        if (!manager()->schedule(blocker, RkBackgroundJobPriorityLowest) || !myBlocker.waitStarted())
            qFatal("the worker did not start the blocking task");
        return blocker;
    }
    void releaseAndDrain()
    {
        myBlocker.release();
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QVERIFY(manager()->isIdle());
    }
    // A new manager with the given number of workers.
    static void restart(int poolSize)
    {
        RkBackgroundJobManager::deleteInstance();
        RkBackgroundJobManager::setPoolSize(poolSize);
        manager();
    }

private Q_SLOTS:
    void initTestCase()
    {
        RkBackgroundJobManager::setTimings(shortTimings());
        RkBackgroundJobManager::setPoolSize(1);
        QCOMPARE(manager()->poolSize(), 1);
        RkBackgroundJobManager::setPoolSize(7); // too late: the manager exists
        QCOMPARE(manager()->poolSize(), 7);
        RkBackgroundJobManager::setPoolSize(1);
    }

    void cleanupTestCase() { RkBackgroundJobManager::setTimings(RkBackgroundJobManagerTimings()); }

    void init() { myLog.clear(); }

    void cleanup() { RkBackgroundJobManager::setTimings(shortTimings()); }

    void aWaitingTaskIsRefusedUntilItHasFinished()
    {
        const RkBackgroundTask blocker = occupy();
        const RkBackgroundTask task = logged(QStringLiteral("t"));
        QVERIFY(manager()->schedule(task, RkBackgroundJobPriorityLow));
        QVERIFY(!manager()->schedule(logged(QStringLiteral("t")), RkBackgroundJobPriorityHigh));
        QVERIFY(!manager()->schedule(blocker, RkBackgroundJobPriorityHigh));
        QCOMPARE(manager()->countWaitingJobs(), 1);
        QCOMPARE(manager()->priority(task), RkBackgroundJobPriorityLow);
        QCOMPARE(manager()->status(task), RkBackgroundJobStatus::Waiting);
        QCOMPARE(manager()->status(blocker), RkBackgroundJobStatus::Running);
        QCOMPARE(manager()->status(logged(QStringLiteral("never"))), RkBackgroundJobStatus::Absent);
        QVERIFY(manager()->isWaiting(task));
        QVERIFY(!manager()->isRunning(task));
        QVERIFY(manager()->isRunning(blocker));
        QVERIFY(manager()->schedule(RkBackgroundTask(), RkBackgroundJobPriorityLow));
        QCOMPARE(manager()->countWaitingJobs(), 1);
        releaseAndDrain();
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("t")});

        QVERIFY(manager()->schedule(task, RkBackgroundJobPriorityLow));
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QCOMPARE(myLog.names().size(), 2);

        const RkBackgroundTestJob job(QStringLiteral("j"));
        occupy();
        QVERIFY(!manager()->schedule(job, RkBackgroundJobPriorityLow).isNull());
        QVERIFY(manager()->schedule(job, RkBackgroundJobPriorityLow).isNull());
        releaseAndDrain();
    }

    void aTaskInheritsThePriorityOfTheWorkItBlocks()
    {
        occupy();
        QVERIFY(manager()->schedule(logged(QStringLiteral("A"), res({"R"})), RkBackgroundJobPriorityLowest));
        QVERIFY(manager()->schedule(logged(QStringLiteral("C")), RkBackgroundJobPriorityNormal));
        QVERIFY(manager()->schedule(logged(QStringLiteral("B"), res({"R"})), RkBackgroundJobPriorityHigh));
        releaseAndDrain();
        QCOMPARE(myLog.names(), (QStringList{"A", "B", "C"}));
    }

    void equalTasksWithoutResourcesRunLastScheduledFirst()
    {
        occupy();
        manager()->schedule(logged(QStringLiteral("first")), RkBackgroundJobPriorityLow);
        manager()->schedule(logged(QStringLiteral("second")), RkBackgroundJobPriorityLow);
        releaseAndDrain();
        QCOMPARE(myLog.names(), (QStringList{"second", "first"}));
    }

    void aTaskThatIsNotReadyBlocksNobody()
    {
        auto ready = std::make_shared<std::atomic<bool>>(false);
        auto asked = std::make_shared<std::atomic<int>>(0);
        const RkBackgroundTask notReady(
            LateJob(QStringLiteral("late"), myLog.entry(QStringLiteral("late")), res({"R"}), ready, asked));
        occupy();
        QVERIFY(manager()->schedule(notReady, RkBackgroundJobPriorityHigh));
        QVERIFY(manager()->schedule(logged(QStringLiteral("ready"), res({"R"})), RkBackgroundJobPriorityLow));
        myBlocker.release();
        QTRY_COMPARE(myLog.names(), QStringList{QStringLiteral("ready")});
        // The worker keeps looking at the task that is not ready, and leaves it queued.
        const int askedBefore = asked->load();
        QTRY_VERIFY(asked->load() >= askedBefore + 3);
        QCOMPARE(manager()->status(notReady), RkBackgroundJobStatus::Waiting);
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("ready")});
        *ready = true;
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QCOMPARE(myLog.names(), (QStringList{"ready", "late"}));
    }

    // The queue with one worker against a plain model of the rules, over
    // random mixes of priorities and shared resources.
    void takingOrderFollowsTheRules_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 25; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void takingOrderFollowsTheRules()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const char* pool[] = {"r0", "r1", "r2", "r3", "r4"};
        QList<ModelTask> scheduled;
        occupy();
        for (int i = 0; i < 40; ++i) {
            ModelTask task{QStringLiteral("t%1").arg(i), int(random.bounded(4)), {}};
            const int count = int(random.bounded(3));
            for (int k = 0; k < count; ++k)
                task.resources.insert(RkResourceID(QString::fromLatin1(pool[random.bounded(5)]), 0));
            scheduled.append(task);
            QVERIFY(manager()->schedule(logged(task.name, task.resources),
                                        RkBackgroundJobPriority(task.priority)));
        }
        QVERIFY(consistentNow(QStringLiteral("queued")));
        releaseAndDrain();
        QCOMPARE(myLog.names(), modelOrder(scheduled));
    }

    void immediateWorkBlocksTheCallerWithoutEvents()
    {
        bool eventRan = false;
        QMetaObject::invokeMethod(this, [&eventRan] { eventRan = true; }, Qt::QueuedConnection);
        QVERIFY(manager()->schedule(RkBackgroundTask(RkBackgroundTestJob(QStringLiteral("now"), [this] {
                                        QThread::msleep(10);
                                        return myLog.entry(QStringLiteral("now"))();
                                    })),
                                    RkBackgroundJobPriorityImmediate));
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("now")});
        QVERIFY(!eventRan);
        QCoreApplication::processEvents();
        QVERIFY(eventRan);
    }

    void immediateWorkOnAWorkerRunsNestedOnItsResources()
    {
        // One worker, which holds R while its job waits for more work on R.
        QThread* outerThread = nullptr;
        QThread* innerThread = nullptr;
        const RkBackgroundTask inner(RkBackgroundTestJob(QStringLiteral("inner"), [&] {
            innerThread = QThread::currentThread();
            return myLog.entry(QStringLiteral("inner"))();
        }, res({"R"})));
        const RkBackgroundTask outer(RkBackgroundTestJob(QStringLiteral("outer"), [&] {
            outerThread = QThread::currentThread();
            manager()->schedule(inner, RkBackgroundJobPriorityImmediate);
            return myLog.entry(QStringLiteral("outer end"))();
        }, res({"R"})));
        QVERIFY(manager()->schedule(outer, RkBackgroundJobPriorityLow));
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QCOMPARE(myLog.names(), (QStringList{"inner", "outer end"}));
        QVERIFY(outerThread);
        QCOMPARE(innerThread, outerThread);
    }

    // Callers that wait for work to end and idle workers are woken when it
    // ends: with every poll a minute long, nothing here may wait for a poll.
    void waitersAreWokenWhenWorkEnds()
    {
        restart(3);
        QVERIFY(returnsWithoutPolling([this] {
            manager()->schedule(logged(QStringLiteral("now")), RkBackgroundJobPriorityImmediate);
        }));
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("now")});

        // One task holds R1 and R2, and a task waits for each: when the holder
        // ends, both start, on two workers.
        RkBackgroundJobManager::setTimings(minuteTimings());
        QSemaphore releaseHolder;
        QVERIFY(manager()->schedule(RkBackgroundTask(RkBackgroundTestJob(QStringLiteral("holder"), [&releaseHolder] {
                                        releaseHolder.acquire();
                                        return true;
                                    }, res({"R1", "R2"}))),
                                    RkBackgroundJobPriorityNormal));
        QTRY_COMPARE(manager()->countRunningJobs(), 1);
        Blocker waiters;
        QVERIFY(manager()->schedule(waiters.task(QStringLiteral("on R1"), res({"R1"})), RkBackgroundJobPriorityNormal));
        QVERIFY(manager()->schedule(waiters.task(QStringLiteral("on R2"), res({"R2"})), RkBackgroundJobPriorityNormal));
        // The idle workers look, find nothing they may take, and wait.
        QTest::qWait(20);
        QCOMPARE(manager()->countRunningJobs(), 1);
        releaseHolder.release();
        const bool bothStarted = waiters.waitStarted(2);
        waiters.release(2);
        QVERIFY(bothStarted);

        occupy();
        QVERIFY(returnsWithoutPolling([this] {
            myBlocker.release();
            manager()->waitUntilNoJobIsWaitingOrRunning(0);
        }));

        // A waiting task that holds up another is cancelled: the one behind
        // it starts on an idle worker, although no work has ended.
        RkBackgroundJobManager::setTimings(minuteTimings());
        QVERIFY(manager()->schedule(myBlocker.task(QStringLiteral("holds Q"), res({"Q"})), RkBackgroundJobPriorityLow));
        QVERIFY(myBlocker.waitStarted());
        const RkBackgroundTask ahead = logged(QStringLiteral("ahead"), res({"R", "Q"}));
        const RkBackgroundTask behind = logged(QStringLiteral("behind"), res({"R"}));
        QVERIFY(manager()->schedule(ahead, RkBackgroundJobPriorityLow));
        QVERIFY(manager()->schedule(behind, RkBackgroundJobPriorityLow));
        // The idle workers look, find nothing they may take, and wait.
        QTest::qWait(20);
        QCOMPARE(manager()->status(behind), RkBackgroundJobStatus::Waiting);
        manager()->setJobCanceled(ahead);
        QTRY_COMPARE(myLog.names(), (QStringList{"now", "behind"}));
        myBlocker.release();
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        RkBackgroundJobManager::setTimings(shortTimings());

        const RkBackgroundTask cancelled = occupy(QStringLiteral("cancelled"));
        manager()->setJobCanceled(cancelled);
        QCOMPARE(manager()->status(cancelled), RkBackgroundJobStatus::CancelRequested);
        QVERIFY(returnsWithoutPolling([this] {
            myBlocker.release();
            manager()->waitUntilThereIsNoCancelledJob();
        }));
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        restart(1);
    }

    void cancellingAWaitingTaskFreesItsResources()
    {
        QList<RkBackgroundTask> finished;
        auto connection = connect(manager(), &RkBackgroundJobManager::jobFinished, this,
                                  [&finished](const RkBackgroundTask& task, bool) { finished.append(task); });
        occupy();
        const RkBackgroundTask first = logged(QStringLiteral("first"), res({"R"}));
        const RkBackgroundTask second = logged(QStringLiteral("second"), res({"R"}));
        manager()->schedule(first, RkBackgroundJobPriorityHigh);
        manager()->schedule(second, RkBackgroundJobPriorityLow);
        manager()->setJobCanceled(first);
        QCOMPARE(manager()->status(first), RkBackgroundJobStatus::Absent);
        QCOMPARE(manager()->countWaitingJobs(), 1);
        manager()->setJobCanceled(first); // no longer known: nothing happens
        manager()->setJobCanceled(RkBackgroundTask());
        QCOMPARE(manager()->countWaitingJobs(), 1);
        releaseAndDrain();
        QCoreApplication::processEvents();
        disconnect(connection);
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("second")});
        QVERIFY(!finished.contains(first));
        QVERIFY(finished.contains(second));
        QVERIFY(!manager()->anyCanceledJobExists());
        manager()->waitUntilThereIsNoCancelledJob();
    }

    void suspendedQueueCanBeInspected()
    {
        Access::suspend(manager());
        manager()->schedule(logged(QStringLiteral("a")), RkBackgroundJobPriorityLow);
        manager()->schedule(logged(QStringLiteral("b")), RkBackgroundJobPriorityLow);
        manager()->schedule(logged(QStringLiteral("c"), res({"R"})), RkBackgroundJobPriorityHigh);
        const QMap<RkBackgroundJobPriority, int> lengths = manager()->queueLengths();
        const int waiting = manager()->countWaitingJobs();
        const bool idle = manager()->isIdle();
        const bool consistent = Access::checkConsistency(manager(), QStringLiteral("suspended"));
        const RkBackgroundJobStatus status = manager()->status(logged(QStringLiteral("a")));
        // The workers have had their chance to take something meanwhile.
        QTest::qWait(20);
        const QStringList ranMeanwhile = myLog.names();
        Access::resume(manager());

        QCOMPARE(lengths, (QMap<RkBackgroundJobPriority, int>{{RkBackgroundJobPriorityLow, 2},
                                                              {RkBackgroundJobPriorityHigh, 1}}));
        QCOMPARE(waiting, 3);
        QVERIFY(!idle);
        QVERIFY(consistent);
        QCOMPARE(status, RkBackgroundJobStatus::Waiting);
        QVERIFY(ranMeanwhile.isEmpty());
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QCOMPARE(myLog.names(), (QStringList{"c", "b", "a"}));
    }

    void withOthersQueueingTheFirstEligibleTaskIsTaken()
    {
        Access::suspend(manager());
        const RkBackgroundTask high = logged(QStringLiteral("high"), res({"A"}));
        const RkBackgroundTask low = logged(QStringLiteral("low"));
        manager()->schedule(high, RkBackgroundJobPriorityHigh);
        manager()->schedule(low, RkBackgroundJobPriorityLowest); // goes to the front
        const RkBackgroundTask scanned = Access::mostImportantJob(manager(), false);
        const RkBackgroundTask first = Access::mostImportantJob(manager(), true);
        Access::resume(manager());
        QVERIFY(scanned == high);
        QVERIFY(first == low);
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
    }

    void waitingForTheQueueGivesUpAfterTheLimit()
    {
        occupy();
        // It returns although the blocker still runs: it gave up.
        manager()->waitUntilNoJobIsWaitingOrRunning(1);
        QVERIFY(!manager()->isIdle());
        QFuture<void> releaser = QtConcurrent::run([this] {
            QThread::msleep(5);
            myBlocker.release();
        });
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QVERIFY(manager()->isIdle());
        releaser.waitForFinished();
    }

    void progressAndListScheduling()
    {
        QList<int> counts;
        RkBackgroundJobList list;
        auto connection = connect(manager(), &RkBackgroundJobManager::jobProgress, this,
                                  [&counts, &list](int count, const RkBackgroundTask& task) {
                                      if (list.contains(task))
                                          counts.append(count);
                                  });
        for (const char* name : {"x", "y", "z"}) {
            RkBackgroundTask task = logged(QString::fromLatin1(name));
            task.addJob(RkBackgroundTestJob(QStringLiteral("%1 second").arg(QLatin1String(name))));
            list.append(task);
        }
        occupy();
        manager()->schedule(list, RkBackgroundJobPriorityLow);
        QCOMPARE(manager()->countWaitingJobs(), 3);
        releaseAndDrain();
        QTRY_COMPARE(std::accumulate(counts.begin(), counts.end(), 0), 6);
        disconnect(connection);
    }

    void thePoolSizeSetsTheNumberOfWorkers()
    {
        restart(3);
        QCOMPARE(manager()->poolSize(), 3);
        for (int i = 0; i < 5; ++i)
            manager()->schedule(myBlocker.task(QStringLiteral("b%1").arg(i)), RkBackgroundJobPriorityLow);
        QVERIFY(myBlocker.waitStarted(3));
        // The idle workers have had their chance to take more meanwhile.
        QTest::qWait(20);
        QCOMPARE(manager()->countRunningJobs(), 3);
        QCOMPARE(manager()->countWaitingJobs(), 2);
        myBlocker.release(5);
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        QVERIFY(myBlocker.waitStarted(2));
    }

    // Many workers, random resources, priorities and cancellations: no two
    // running tasks ever share a resource, every task that was not cancelled
    // while waiting runs exactly once, and the bookkeeping ends empty.
    void stress_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("poolSize");
        for (quint32 seed = 100; seed < 104; ++seed)
            QTest::addRow("seed %u, 4 workers", seed) << seed << 4;
        for (quint32 seed = 200; seed < 202; ++seed)
            QTest::addRow("seed %u, 16 workers", seed) << seed << 16;
    }
    void stress()
    {
        QFETCH(quint32, seed);
        QFETCH(int, poolSize);
        restart(poolSize);
        QRandomGenerator random(seed);

        struct Shared
        {
            QMutex mutex;
            QHash<RkResourceID, int> holders;
            int violations = 0;
            QHash<QString, int> started;
            QHash<RkBackgroundTask, int> finished;
        } shared;

        const auto body = [&shared](const QString& name, const RkResourceIDSet& resources, int micros) {
            return [&shared, name, resources, micros] {
                {
                    QMutexLocker locker(&shared.mutex);
                    for (const RkResourceID& id : resources) {
                        if (shared.holders.value(id) > 0)
                            ++shared.violations;
                        ++shared.holders[id];
                    }
                    ++shared.started[name];
                }
                QThread::usleep(micros);
                QMutexLocker locker(&shared.mutex);
                for (const RkResourceID& id : resources)
                    --shared.holders[id];
                return true;
            };
        };
        auto connection = connect(manager(), &RkBackgroundJobManager::jobFinished, this,
                                  [&shared](const RkBackgroundTask& task, bool) {
                                      QMutexLocker locker(&shared.mutex);
                                      ++shared.finished[task];
                                  }, Qt::DirectConnection);

        const int taskCount = 300;
        QList<RkBackgroundTask> tasks;
        QStringList names;
        QSet<int> cancelled;
        QList<QFuture<void>> immediate;
        for (int i = 0; i < taskCount; ++i) {
            const QString name = QStringLiteral("s%1").arg(i);
            RkResourceIDSet resources;
            const int count = int(random.bounded(4));
            for (int k = 0; k < count; ++k)
                resources.insert(RkResourceID(QStringLiteral("r%1").arg(random.bounded(8)), int(random.bounded(2))));
            RkBackgroundTask task(RkBackgroundTestJob(name, body(name, resources, int(random.bounded(800))), resources));
            const int jobs = int(random.bounded(3));
            for (int k = 0; k < jobs; ++k) {
                const QString part = QStringLiteral("%1.%2").arg(name).arg(k);
                task.addJob(RkBackgroundTestJob(part, body(part, resources, int(random.bounded(400))), resources));
            }
            tasks.append(task);
            names.append(name);
            if (random.bounded(20) == 0) {
                immediate.append(QtConcurrent::run([task] {
                    manager()->schedule(task, RkBackgroundJobPriorityImmediate);
                }));
            } else {
                QVERIFY(manager()->schedule(task, RkBackgroundJobPriority(random.bounded(4))));
            }
            if (random.bounded(10) == 0) {
                const int victim = int(random.bounded(i + 1));
                cancelled.insert(victim);
                manager()->setJobCanceled(tasks.at(victim));
            }
            if (random.bounded(50) == 0)
                QThread::msleep(5);
        }
        for (QFuture<void>& future : immediate)
            future.waitForFinished();
        manager()->waitUntilNoJobIsWaitingOrRunning(0);
        disconnect(connection);

        QVERIFY(manager()->isIdle());
        QVERIFY(consistentNow(QStringLiteral("stress")));
        QCOMPARE(shared.violations, 0);
        for (int i = 0; i < taskCount; ++i) {
            const int started = shared.started.value(names.at(i));
            const int finished = shared.finished.value(tasks.at(i));
            QCOMPARE(manager()->status(tasks.at(i)), RkBackgroundJobStatus::Absent);
            QVERIFY2(started <= 1, qPrintable(names.at(i)));
            if (!cancelled.contains(i))
                QVERIFY2(started == 1, qPrintable(names.at(i)));
            // A task either ran and was reported once, or was taken out of
            // the queue before it began and was never reported.
            QVERIFY2(finished == started, qPrintable(names.at(i)));
        }
    }

    // Every worker is joined and deleted when the manager goes.
    void shutDownEndsAndDeletesTheWorkers()
    {
        restart(3);
        QMutex mutex;
        QList<QPointer<QThread>> workers;
        QSemaphore started, release;
        for (int i = 0; i < 3; ++i) {
            manager()->schedule(RkBackgroundTask(RkBackgroundTestJob(QStringLiteral("w%1").arg(i), [&] {
                                    {
                                        QMutexLocker locker(&mutex);
                                        workers.append(QPointer<QThread>(QThread::currentThread()));
                                    }
                                    started.release();
                                    release.acquire();
                                    return true;
                                })),
                                RkBackgroundJobPriorityLow);
        }
        QVERIFY(started.tryAcquire(3, 5000));
        release.release(3);
        RkBackgroundJobManager::deleteInstance();
        QCOMPARE(workers.size(), 3);
        for (const QPointer<QThread>& worker : std::as_const(workers))
            QVERIFY(worker.isNull());
    }

    // A job that outlives the manager's shut-down wait: the manager goes
    // without it, the job learns that it should stop, and its worker is
    // deleted once it has ended.
    void shutDownGivesUpOnAJobThatRunsTooLong()
    {
        restart(1);
        RkBackgroundJobManagerTimings timings = shortTimings();
        timings.shutdownPolls = 3;
        timings.shutdownPollMs = 5;
        RkBackgroundJobManager::setTimings(timings);
        QSemaphore started, release;
        std::atomic<bool> stoppedEarly{false};
        std::atomic<bool> done{false};
        QPointer<QThread> worker;
        QThread* workerThread = nullptr;
        const RkBackgroundTestJob* self = nullptr;
        const RkBackgroundTestJob longJob(QStringLiteral("long"), [&] {
            worker = QThread::currentThread();
            workerThread = QThread::currentThread();
            started.release();
            while (!self->isCancelled())
                QThread::msleep(1);
            stoppedEarly = true;
            release.acquire();
            done = true;
            return true;
        });
        self = &longJob;
        QVERIFY(!manager()->schedule(longJob, RkBackgroundJobPriorityLow).isNull());
        QVERIFY(started.tryAcquire(1, 5000));
        RkBackgroundJobManager::deleteInstance();
        // The job cannot end before the test lets it: the manager gave up on it.
        QVERIFY(!done.load());
        QTRY_VERIFY(stoppedEarly.load());
        release.release();
        QVERIFY(workerThread->wait(5000));
        QVERIFY(done.load());
        QVERIFY(!worker.isNull());
        // The next manager cleans up after the one before.
        manager();
        QVERIFY(worker.isNull());
    }

    // A worker that outlives its manager must not report to a new manager,
    // not even one made at the same address.
    void aWorkerOfAnEndedManagerNeverReachesItsSuccessor()
    {
        restart(1);
        RkBackgroundJobManagerTimings timings = shortTimings();
        timings.shutdownPolls = 3;
        timings.shutdownPollMs = 5;
        RkBackgroundJobManager::setTimings(timings);
        QSemaphore started, release;
        QThread* workerThread = nullptr;
        const RkBackgroundTask outliving(RkBackgroundTestJob(QStringLiteral("outliving"), [&] {
            workerThread = QThread::currentThread();
            started.release();
            release.acquire();
            return true;
        }, res({"R"})));
        QVERIFY(manager()->schedule(outliving, RkBackgroundJobPriorityLowest));
        QVERIFY(started.tryAcquire(1, 5000));
        const void* ended = manager();
        RkBackgroundJobManager::deleteInstance();

        // The allocator usually hands the block of the manager that just went
        // to the next object of its size.
        bool sameAddress = static_cast<const void*>(manager()) == ended;
        for (int attempt = 0; attempt < 20 && !sameAddress; ++attempt) {
            RkBackgroundJobManager::deleteInstance();
            sameAddress = static_cast<const void*>(manager()) == ended;
        }
        if (!sameAddress) {
            release.release();
            QVERIFY(workerThread->wait(5000));
            QSKIP("no new manager was made at the address of the ended one");
        }

        QMutex mutex;
        QList<RkBackgroundTask> reported;
        auto connection = connect(manager(), &RkBackgroundJobManager::jobFinished, this,
                                  [&](const RkBackgroundTask& task, bool) {
                                      QMutexLocker locker(&mutex);
                                      reported.append(task);
                                  }, Qt::DirectConnection);
        occupy();
        const RkBackgroundTask own = logged(QStringLiteral("own"), res({"R"}));
        QVERIFY(manager()->schedule(own, RkBackgroundJobPriorityLowest));
        release.release();
        QVERIFY(workerThread->wait(5000));
        QCOMPARE(manager()->status(own), RkBackgroundJobStatus::Waiting);
        QVERIFY(consistentNow(QStringLiteral("the old worker has left")));
        releaseAndDrain();
        disconnect(connection);
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("own")});
        QVERIFY(!reported.contains(outliving));
        QVERIFY(reported.contains(own));
    }

    void shutDownDropsQueuedWork()
    {
        restart(4);
        std::atomic<int> ran{0};
        for (int i = 0; i < 200; ++i) {
            manager()->schedule(RkBackgroundTask(RkBackgroundTestJob(QStringLiteral("d%1").arg(i), [&ran] {
                                    QThread::msleep(20);
                                    ++ran;
                                    return true;
                                })),
                                RkBackgroundJobPriorityLow);
        }
        QTRY_VERIFY(ran.load() > 0);
        RkBackgroundJobManager::deleteInstance();
        QVERIFY(RkBackgroundJobManager::isShuttingDown());
        const int atEnd = ran.load();
        QTest::qWait(50);
        QCOMPARE(ran.load(), atEnd);
        QVERIFY(atEnd < 100);
    }
};

RK_REGISTER_TEST(TestRkBackgroundJobManager)
#include "TestRkBackgroundJobManager.moc"
