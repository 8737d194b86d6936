#include <QMetaType>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "RkBackgroundJobGeneric.h"
#include "RkBackgroundJobList.h"
#include "RkBackgroundJobManager.h"
#include "RkBackgroundJobPartNull.h"
#include "RkBackgroundJobSet.h"
#include "RkBackgroundTask.h"
#include "RkBackgroundTestJob.h"
#include "RkTestRegistry.h"

namespace {
RkResourceID rid(const char* name)
{
    return RkResourceID(QString::fromLatin1(name), 0);
}

// Collects the progress reports of one task.
class ProgressProbe
{
public:
    explicit ProgressProbe(const RkBackgroundTask& task) : myTask(task)
    {
        myConnection = QObject::connect(
            RkBackgroundJobManager::instance(), &RkBackgroundJobManager::jobProgress, &myContext,
            [this](int count, const RkBackgroundTask& t) {
                if (t == myTask) {
                    QMutexLocker locker(&myMutex);
                    myCounts.append(count);
                }
            },
            Qt::DirectConnection);
    }
    ~ProgressProbe() { QObject::disconnect(myConnection); }
    QList<int> counts()
    {
        QMutexLocker locker(&myMutex);
        return myCounts;
    }

private:
    RkBackgroundTask myTask;
    QObject myContext;
    QMetaObject::Connection myConnection;
    QMutex myMutex;
    QList<int> myCounts;
};
} // namespace

class TestRkBackgroundTask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        RkBackgroundJobManager::setPoolSize(2);
        RkBackgroundJobManager::instance();
    }

    void nullTask()
    {
        const RkBackgroundTask null;
        ProgressProbe probe(null);
        QVERIFY(null.isNull());
        QVERIFY(null == RkBackgroundTask());
        QCOMPARE(null.hash(), 0u);
        QVERIFY(null.resources().isEmpty());
        QVERIFY(null.isReady());
        QCOMPARE(null.countPings(), 0);
        QVERIFY(null.run());
        QVERIFY(probe.counts().isEmpty());
    }

    void genericJobsKeepTheirIdentityInClones()
    {
        const auto body = [] {};
        const RkBackgroundJobGeneric job(body);
        QVERIFY(RkBackgroundTask(job) == RkBackgroundTask(job));
        const RkBackgroundJobGeneric other(body);
        QVERIFY(RkBackgroundTask(job) != RkBackgroundTask(other));
        std::unique_ptr<RkBackgroundJob> clone(job.clone());
        QVERIFY(*clone == job);
        QCOMPARE(clone->hash(), job.hash());

        QVERIFY(RkBackgroundJobPartNull() == RkBackgroundJobPartNull());
        const RkBackgroundJobPartNull nullJob;
        const RkBackgroundJob& asBase = nullJob;
        QVERIFY(asBase != static_cast<const RkBackgroundJob&>(job));
        QCOMPARE(RkBackgroundJobPartNull().hash(), quint64(1));
    }

    void hashIsASumButEqualityKeepsOrder()
    {
        const RkBackgroundTestJob a(QStringLiteral("a")), b(QStringLiteral("b"));
        RkBackgroundTask ab(a);
        ab.addJob(b);
        RkBackgroundTask ba(b);
        ba.addJob(a);
        QCOMPARE(ab.hash(), ba.hash());
        QCOMPARE(ab.hash(), quint32(a.hash() + b.hash()));
        QVERIFY(ab != ba);

        RkBackgroundTask again(RkBackgroundTestJob(QStringLiteral("a")));
        again.addJob(RkBackgroundTestJob(QStringLiteral("b")));
        QVERIFY(ab == again);
        QCOMPARE(ab.countPings(), 2);

        // A prefix is a different task.
        QVERIFY(RkBackgroundTask(a) != ab);
        RkBackgroundJobSet set{ab, again, ba};
        QCOMPARE(set.size(), 2);
    }

    void resourcesAreTheUnion()
    {
        RkBackgroundTask first(RkBackgroundTestJob(QStringLiteral("1"), {}, RkResourceIDSet{rid("r"), rid("s")}));
        first.addJob(RkBackgroundTestJob(QStringLiteral("2"), {}, RkResourceIDSet{rid("t")}));
        QCOMPARE(first.resources(), (RkResourceIDSet{rid("r"), rid("s"), rid("t")}));
        QCOMPARE(first.resources(), first.calculateUsedResources());

        const RkBackgroundTask second(RkBackgroundTestJob(QStringLiteral("3"), {}, RkResourceIDSet{rid("r")}));
        const RkBackgroundJobList list{first, second};
        QCOMPARE(list.resources().size(), 3);
        QVERIFY(RkBackgroundJobList().resources().isEmpty());
        QCOMPARE((RkBackgroundJobSet{first, second}).resources().size(), 3);
    }

    void readyOnlyWhenEveryJobIs()
    {
        auto ready = std::make_shared<std::atomic<bool>>(false);
        RkBackgroundTask task(RkBackgroundTestJob(QStringLiteral("x")));
        task.addJob(RkBackgroundTestJob(QStringLiteral("y"), {}, {}, ready));
        QVERIFY(!task.isReady());
        *ready = true;
        QVERIFY(task.isReady());
    }

    void carrierCopiesShareTheJob()
    {
        const RkBackgroundJobCarrier carrier{RkBackgroundTestJob(QStringLiteral("c"))};
        RkBackgroundJobCarrier copy(carrier);
        QVERIFY(copy.sharesWith(carrier));
        copy = copy;
        QVERIFY(copy.sharesWith(carrier));
        const RkBackgroundJobCarrier separate{RkBackgroundTestJob(QStringLiteral("c"))};
        QVERIFY(!separate.sharesWith(carrier));
        QVERIFY(separate == carrier);
        RkBackgroundJobCarrier moved(std::move(copy));
        QVERIFY(moved.sharesWith(carrier));
    }

    void runAndsTheResults()
    {
        RkBackgroundTask task(RkBackgroundTestJob(QStringLiteral("f"), [] { return false; }));
        int ran = 0;
        task.addJob(RkBackgroundTestJob(QStringLiteral("t"), [&ran] { ++ran; return true; }));
        QVERIFY(!task.run());
        QCOMPARE(ran, 1); // a failed job does not stop the task
    }

    void progressOfASlowJobIsReportedAtOnce()
    {
        RkBackgroundTask::setProgressReportInterval(10);
        RkBackgroundTask task(RkBackgroundTestJob(QStringLiteral("p1")));
        // Longer than the interval: the next report is due when it ends.
        task.addJob(RkBackgroundTestJob(QStringLiteral("p2"), [] { QThread::msleep(30); return true; }));
        task.addJob(RkBackgroundTestJob(QStringLiteral("p3")));
        ProgressProbe probe(task);
        QVERIFY(task.run());
        RkBackgroundTask::setProgressReportInterval(500);
        QCOMPARE(probe.counts(), (QList<int>{1, 1, 1}));
    }

    void progressOfManyFastJobsIsBatched()
    {
        // Within one interval: the first job at once, the rest at the end.
        RkBackgroundTask::setProgressReportInterval(3600 * 1000);
        RkBackgroundTask task;
        for (int i = 0; i < 1000; ++i)
            task.addJob(RkBackgroundTestJob(QString::number(i)));
        QCOMPARE(task.countPings(), 1000);
        ProgressProbe probe(task);
        QVERIFY(task.run());
        QCOMPARE(probe.counts(), (QList<int>{1, 999}));

        // Jobs that outlast the interval now and then: reports in between,
        // and none is lost.
        RkBackgroundTask::setProgressReportInterval(5);
        RkBackgroundTask slower;
        for (int i = 1; i <= 30; ++i) {
            slower.addJob(RkBackgroundTestJob(QStringLiteral("s%1").arg(i), [i] {
                if (i % 10 == 0)
                    QThread::msleep(10);
                return true;
            }));
        }
        ProgressProbe slowerProbe(slower);
        QVERIFY(slower.run());
        RkBackgroundTask::setProgressReportInterval(500);
        const QList<int> counts = slowerProbe.counts();
        QCOMPARE(counts.first(), 1);
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), 30);
        QVERIFY(counts.size() >= 4);
    }

    void cancellingARunningTaskStopsAfterTheCurrentJob()
    {
        auto manager = RkBackgroundJobManager::instance();
        QSemaphore inSecond, release;
        std::atomic<int> ran{0};
        RkBackgroundTask task(RkBackgroundTestJob(QStringLiteral("k1"), [&] { ++ran; return false; }));
        task.addJob(RkBackgroundTestJob(QStringLiteral("k2"), [&] {
            ++ran;
            inSecond.release();
            release.acquire();
            return true;
        }));
        for (int i = 3; i <= 5; ++i)
            task.addJob(RkBackgroundTestJob(QStringLiteral("k%1").arg(i), [&] { ++ran; return true; }));

        ProgressProbe probe(task);
        std::atomic<int> finished{0};
        std::atomic<bool> okay{true};
        auto connection = connect(manager, &RkBackgroundJobManager::jobFinished, this,
                                  [&](const RkBackgroundTask& t, bool allOkay) {
                                      if (t == task) {
                                          ++finished;
                                          okay = allOkay;
                                      }
                                  }, Qt::DirectConnection);
        QVERIFY(manager->schedule(task, RkBackgroundJobPriorityNormal));
        QVERIFY(inSecond.tryAcquire(1, 5000));
        manager->setJobCanceled(task);
        QCOMPARE(manager->status(task), RkBackgroundJobStatus::CancelRequested);
        release.release();
        QTRY_COMPARE(manager->status(task), RkBackgroundJobStatus::Absent);
        disconnect(connection);
        QCOMPARE(ran.load(), 2);
        QCOMPARE(finished.load(), 1);
        QVERIFY(!okay.load());
        const QList<int> counts = probe.counts();
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), 2);
    }

    void jobCancelReachesOnlyItsOwnOneJobTask()
    {
        auto manager = RkBackgroundJobManager::instance();
        QSemaphore started, release;
        const RkBackgroundTestJob blocker(QStringLiteral("j1"), [&] {
            started.release();
            release.acquire();
            return true;
        });
        RkBackgroundTask pair(blocker);
        pair.addJob(RkBackgroundTestJob(QStringLiteral("j2")));
        QVERIFY(manager->schedule(pair, RkBackgroundJobPriorityNormal));
        QVERIFY(started.tryAcquire(1, 5000));
        blocker.setJobCanceled();
        QVERIFY(!blocker.isCancelled());
        QCOMPARE(manager->status(pair), RkBackgroundJobStatus::Running);
        release.release();
        QTRY_COMPARE(manager->status(pair), RkBackgroundJobStatus::Absent);

        // Alone in its task, the job sees its own cancellation.
        std::atomic<bool> sawCancel{false};
        QSemaphore started2;
        const RkBackgroundTestJob* self = nullptr;
        const RkBackgroundTestJob poller(QStringLiteral("poller"), [&] {
            started2.release();
            for (int i = 0; i < 500 && !sawCancel; ++i) {
                sawCancel = self->isCancelled();
                QThread::msleep(10);
            }
            return true;
        });
        self = &poller;
        QVERIFY(!manager->schedule(poller, RkBackgroundJobPriorityNormal).isNull());
        QVERIFY(started2.tryAcquire(1, 5000));
        poller.setJobCanceled();
        QTRY_VERIFY(sawCancel.load());
        QTRY_COMPARE(manager->status(RkBackgroundTask(poller)), RkBackgroundJobStatus::Absent);
    }

    void registeredForQueuedSignals()
    {
        QVERIFY(RkBackgroundTask::ourMetaTypeId > 0);
        QCOMPARE(QMetaType::fromName("RkBackgroundTask").id(), RkBackgroundTask::ourMetaTypeId);
    }
};

RK_REGISTER_TEST(TestRkBackgroundTask)
#include "TestRkBackgroundTask.moc"
