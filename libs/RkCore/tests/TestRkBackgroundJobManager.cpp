#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include "RkBackgroundJobManager.h"
#include "RkBackgroundTestJob.h"
#include "RkTestRegistry.h"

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
    RkBackgroundTask task(const QString& name)
    {
        return RkBackgroundTask(RkBackgroundTestJob(name, [this] {
            myStarted.release();
            myRelease.acquire();
            return true;
        }));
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
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
        QVERIFY(manager()->isIdle());
    }

private Q_SLOTS:
    void initTestCase()
    {
        RkBackgroundJobManager::setPoolSize(1);
        QCOMPARE(manager()->poolSize(), 1);
        RkBackgroundJobManager::setPoolSize(7); // too late: the manager exists
        QCOMPARE(manager()->poolSize(), 7);
        RkBackgroundJobManager::setPoolSize(1);
    }

    void init() { myLog.clear(); }

    void aWaitingTaskIsRefusedUntilItHasFinished()
    {
        const RkBackgroundTask blocker = occupy();
        const RkBackgroundTask task = logged(QStringLiteral("t"));
        QVERIFY(manager()->schedule(task, RkBackgroundJobPriorityLow));
        QVERIFY(!manager()->schedule(logged(QStringLiteral("t")), RkBackgroundJobPriorityHigh));
        QVERIFY(!manager()->schedule(blocker, RkBackgroundJobPriorityHigh));
        QCOMPARE(manager()->countWaitingJobs(), 1);
        QCOMPARE(manager()->priority(task), RkBackgroundJobPriorityLow);
        QCOMPARE(manager()->status(task), 0);
        QCOMPARE(manager()->status(blocker), 1);
        QCOMPARE(manager()->status(logged(QStringLiteral("never"))), 2);
        QVERIFY(manager()->schedule(RkBackgroundTask(), RkBackgroundJobPriorityLow));
        QCOMPARE(manager()->countWaitingJobs(), 1);
        releaseAndDrain();
        QCOMPARE(myLog.names(), QStringList{QStringLiteral("t")});

        QVERIFY(manager()->schedule(task, RkBackgroundJobPriorityLow));
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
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
        const RkBackgroundTask notReady(RkBackgroundTestJob(QStringLiteral("late"), myLog.entry(QStringLiteral("late")),
                                                            res({"R"}), ready));
        occupy();
        QVERIFY(manager()->schedule(notReady, RkBackgroundJobPriorityHigh));
        QVERIFY(manager()->schedule(logged(QStringLiteral("ready"), res({"R"})), RkBackgroundJobPriorityLow));
        myBlocker.release();
        QTRY_COMPARE(myLog.names(), QStringList{QStringLiteral("ready")});
        QTest::qWait(300);
        QCOMPARE(manager()->status(notReady), 0);
        *ready = true;
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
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
        manager()->unitTestSuspendQueue();
        const bool consistent = manager()->checkConsistency(QStringLiteral("queued"));
        manager()->unitTestResumeQueue();
        QVERIFY(consistent);
        releaseAndDrain();
        QCOMPARE(myLog.names(), modelOrder(scheduled));
    }

    void immediateWorkBlocksTheCallerWithoutEvents()
    {
        bool eventRan = false;
        QMetaObject::invokeMethod(this, [&eventRan] { eventRan = true; }, Qt::QueuedConnection);
        QVERIFY(manager()->schedule(RkBackgroundTask(RkBackgroundTestJob(QStringLiteral("now"), [this] {
                                        QThread::msleep(100);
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
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
        QCOMPARE(myLog.names(), (QStringList{"inner", "outer end"}));
        QVERIFY(outerThread);
        QCOMPARE(innerThread, outerThread);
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
        QCOMPARE(manager()->status(first), 2);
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
        manager()->unitTestSuspendQueue();
        manager()->schedule(logged(QStringLiteral("a")), RkBackgroundJobPriorityLow);
        manager()->schedule(logged(QStringLiteral("b")), RkBackgroundJobPriorityLow);
        manager()->schedule(logged(QStringLiteral("c"), res({"R"})), RkBackgroundJobPriorityHigh);
        const QMap<RkBackgroundJobPriority, int> lengths = manager()->queueLengths();
        const int waiting = manager()->countWaitingJobs();
        const bool idle = manager()->isIdle();
        const bool consistent = manager()->checkConsistency(QStringLiteral("suspended"));
        const int status = manager()->status(logged(QStringLiteral("a")));
        QTest::qWait(200);
        const QStringList ranMeanwhile = myLog.names();
        manager()->unitTestResumeQueue();

        QCOMPARE(lengths, (QMap<RkBackgroundJobPriority, int>{{RkBackgroundJobPriorityLow, 2},
                                                              {RkBackgroundJobPriorityHigh, 1}}));
        QCOMPARE(waiting, 3);
        QVERIFY(!idle);
        QVERIFY(consistent);
        QCOMPARE(status, 0);
        QVERIFY(ranMeanwhile.isEmpty());
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
        QCOMPARE(myLog.names(), (QStringList{"c", "b", "a"}));
    }

    void withOthersQueueingTheFirstEligibleTaskIsTaken()
    {
        manager()->unitTestSuspendQueue();
        const RkBackgroundTask high = logged(QStringLiteral("high"), res({"A"}));
        const RkBackgroundTask low = logged(QStringLiteral("low"));
        manager()->schedule(high, RkBackgroundJobPriorityHigh);
        manager()->schedule(low, RkBackgroundJobPriorityLowest); // goes to the front
        const RkBackgroundTask scanned = manager()->mostImportantJob(false);
        const RkBackgroundTask first = manager()->mostImportantJob(true);
        manager()->unitTestResumeQueue();
        QVERIFY(scanned == high);
        QVERIFY(first == low);
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
    }

    void waitingForTheQueueGivesUpAfterTheLimit()
    {
        occupy();
        QElapsedTimer timer;
        timer.start();
        manager()->waitUntilNoJobIsWaitingOrRunning(1);
        QVERIFY(timer.elapsed() >= 1000);
        QVERIFY(timer.elapsed() < 3000);
        QVERIFY(!manager()->isIdle());
        QFuture<void> releaser = QtConcurrent::run([this] {
            QThread::msleep(300);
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
        RkBackgroundJobManager::deleteInstance();
        RkBackgroundJobManager::setPoolSize(3);
        QCOMPARE(manager()->poolSize(), 3);
        for (int i = 0; i < 5; ++i)
            manager()->schedule(myBlocker.task(QStringLiteral("b%1").arg(i)), RkBackgroundJobPriorityLow);
        QVERIFY(myBlocker.waitStarted(3));
        QTest::qWait(300);
        QCOMPARE(manager()->countRunningJobs(), 3);
        QCOMPARE(manager()->countWaitingJobs(), 2);
        myBlocker.release(5);
        manager()->waitUntilNoJobIsWaitingOrRunning(30);
        QVERIFY(myBlocker.waitStarted(2));
    }

    // Many workers, random resources, priorities and cancellations: no two
    // running tasks ever share a resource, every task that was not cancelled
    // while waiting runs exactly once, and the bookkeeping ends empty.
    void stress_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 100; seed < 104; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void stress()
    {
        QFETCH(quint32, seed);
        RkBackgroundJobManager::deleteInstance();
        RkBackgroundJobManager::setPoolSize(4);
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
        manager()->waitUntilNoJobIsWaitingOrRunning(120);
        disconnect(connection);

        QVERIFY(manager()->isIdle());
        manager()->unitTestSuspendQueue();
        const bool consistent = manager()->checkConsistency(QStringLiteral("stress"));
        manager()->unitTestResumeQueue();
        QVERIFY(consistent);
        QCOMPARE(shared.violations, 0);
        for (int i = 0; i < taskCount; ++i) {
            const int started = shared.started.value(names.at(i));
            const int finished = shared.finished.value(tasks.at(i));
            QCOMPARE(manager()->status(tasks.at(i)), 2);
            QVERIFY2(started <= 1, qPrintable(names.at(i)));
            if (!cancelled.contains(i))
                QVERIFY2(started == 1, qPrintable(names.at(i)));
            // A task either ran and was reported once, or was taken out of
            // the queue before it began and was never reported.
            QVERIFY2(finished == started, qPrintable(names.at(i)));
        }
    }

    void shutDownDropsQueuedWorkAndIsQuick()
    {
        RkBackgroundJobManager::deleteInstance();
        RkBackgroundJobManager::setPoolSize(4);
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
        QElapsedTimer timer;
        timer.start();
        RkBackgroundJobManager::deleteInstance();
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(RkBackgroundJobManager::isShuttingDown());
        const int atEnd = ran.load();
        QTest::qWait(200);
        QCOMPARE(ran.load(), atEnd);
        QVERIFY(atEnd < 100);
    }

    // A job that outlives the manager's fifteen seconds of waiting: the
    // manager goes, the job learns that it should stop, and nothing reaches
    // the deleted manager.
    void shutDownGivesUpOnAJobThatRunsTooLong()
    {
        RkBackgroundJobManager::setPoolSize(1);
        QSemaphore started;
        std::atomic<bool> stoppedEarly{false};
        std::atomic<bool> done{false};
        const RkBackgroundTestJob* self = nullptr;
        const RkBackgroundTestJob longJob(QStringLiteral("long"), [&] {
            started.release();
            QElapsedTimer own;
            own.start();
            while (own.elapsed() < 40000) {
                if (self->isCancelled()) {
                    stoppedEarly = true;
                    break;
                }
                QThread::msleep(50);
            }
            done = true;
            return true;
        });
        self = &longJob;
        QVERIFY(!manager()->schedule(longJob, RkBackgroundJobPriorityLow).isNull());
        QVERIFY(started.tryAcquire(1, 5000));
        QElapsedTimer timer;
        timer.start();
        RkBackgroundJobManager::deleteInstance();
        const qint64 took = timer.elapsed();
        QVERIFY2(took >= 14500 && took < 20000, qPrintable(QString::number(took)));
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 5000);
        QVERIFY(stoppedEarly.load());
        QTest::qWait(200); // the orphaned worker leaves without touching the manager
    }
};

RK_REGISTER_TEST(TestRkBackgroundJobManager)
#include "TestRkBackgroundJobManager.moc"
