#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

#include "RkBackgroundJobManager.h"
#include "RkBackgroundJobRunner.h"
#include "RkBackgroundTestJob.h"
#include "RkProgressDialogController.h"
#include "RkTestRegistry.h"

namespace {

// A gate that blocking test jobs wait on; opening it lets them finish.
struct Gate
{
    std::atomic<bool> open{false};
    std::atomic<int> started{0};
    std::atomic<int> finished{0};

    std::function<bool()> body()
    {
        return [this] {
            ++started;
            while (!open.load())
                QThread::msleep(5);
            ++finished;
            return true;
        };
    }
};

bool waitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(5);
    }
    return true;
}

RkResourceIDSet resource(const char* name)
{
    RkResourceIDSet set;
    set.insert(RkResourceID(QString::fromLatin1(name), 0));
    return set;
}

} // namespace

class TestRkBackgroundJobRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyWaitReturnsAtOnce()
    {
        RkBackgroundJobRunner runner;
        RkProgressDialogController progress;
        progress.setTotalSteps(7);
        runner.wait(&progress);
        QCOMPARE(progress.totalSteps(), 0);
        QVERIFY(runner.allDone());
        QVERIFY(!runner.isThereAJob());
    }

    void waitsForTheBatchWithProgress()
    {
        RkBackgroundJobRunner runner;
        runner.setTickInterval(1);
        auto gates = std::make_shared<std::array<Gate, 3>>();
        for (int i = 0; i < 3; ++i)
            runner.scheduleJob(RkBackgroundTestJob(QStringLiteral("batch %1").arg(i), (*gates)[i].body()),
                               RkBackgroundJobPriorityHigh);
        QCOMPARE(runner.currentToDoCount(), 3);

        // The jobs finish one after the other from another thread.
        std::thread releaser([gates] {
            for (Gate& gate : *gates) {
                gate.open = true;
                waitFor([&gate] { return gate.finished.load() == 1; });
            }
        });
        RkProgressDialogController progress;
        runner.wait(&progress);
        // It returned only after the last job had finished.
        for (const Gate& gate : *gates)
            QCOMPARE(gate.finished.load(), 1);
        releaser.join();
        QCOMPARE(progress.totalSteps(), 3);
        QCOMPARE(progress.currentStep(), 3);
        QCOMPARE(runner.currentToDoCount(), 0);
    }

    void refusedSchedulingLeavesANullTaskOrWaitsForTheEqualOne()
    {
        Gate gate;
        RkBackgroundJobRunner runner;
        runner.setTickInterval(1);
        const RkBackgroundTestJob job(QStringLiteral("same work"), gate.body());
        runner.scheduleJob(job, RkBackgroundJobPriorityHigh);
        QVERIFY(waitFor([&gate] { return gate.started.load() == 1; }));
        // The equal job is refused by the manager: a null task is listed.
        runner.scheduleJob(job, RkBackgroundJobPriorityHigh);
        // An equal task handed over as a task is refused too, but stays listed.
        runner.scheduleJob(RkBackgroundTask(job), RkBackgroundJobPriorityHigh);
        QCOMPARE(runner.currentToDoCount(), 3);
        runner.runOneTick();
        QCOMPARE(runner.currentToDoCount(), 2);
        runner.runOneTick();
        QCOMPARE(runner.currentToDoCount(), 2);
        gate.open = true;
        runner.wait();
        QCOMPARE(runner.currentToDoCount(), 0);
        QCOMPARE(gate.started.load(), 1);
    }

    void cancelledWaitCancelsTheRestInTheManager()
    {
        Gate gate;
        std::atomic<int> laterRan{0};
        RkBackgroundJobRunner runner;
        runner.setTickInterval(1);
        runner.scheduleJob(RkBackgroundTestJob(QStringLiteral("running"), gate.body(), resource("shared")),
                           RkBackgroundJobPriorityHigh);
        QVERIFY(waitFor([&gate] { return gate.started.load() == 1; }));
        const RkBackgroundTask later(RkBackgroundTestJob(
            QStringLiteral("queued behind"), [&laterRan] { ++laterRan; return true; }, resource("shared")));
        runner.scheduleJob(later, RkBackgroundJobPriorityHigh);
        QVERIFY(runner.backgroundJobManager()->isWaiting(later));

        runner.processCanceled();
        QVERIFY(runner.isCanceled());
        QVERIFY(runner.allDone());
        runner.wait();
        QCOMPARE(runner.currentToDoCount(), 0);
        QVERIFY(!runner.backgroundJobManager()->isWaiting(later));
        // The running job is only marked; it is still going when wait returns.
        QCOMPARE(gate.finished.load(), 0);
        gate.open = true;
        QVERIFY(waitFor([&gate] { return gate.finished.load() == 1; }));
        QVERIFY(waitFor([&runner] { return runner.backgroundJobManager()->isIdle(); }));
        QCOMPARE(laterRan.load(), 0);
    }

    void pingsOnlyForOwnTasks()
    {
        RkBackgroundJobRunner mine;
        RkBackgroundJobRunner other;
        mine.setTickInterval(1);
        QSignalSpy minePings(&mine, &RkBackgroundJobRunner::ping);
        QSignalSpy otherPings(&other, &RkBackgroundJobRunner::ping);

        mine.scheduleJob(RkBackgroundTestJob(QStringLiteral("mine")), RkBackgroundJobPriorityHigh);
        const RkBackgroundTask nobodys(RkBackgroundTestJob(QStringLiteral("nobody's")));
        mine.backgroundJobManager()->schedule(nobodys, RkBackgroundJobPriorityHigh);
        mine.wait();
        QVERIFY(waitFor([&mine] { return mine.backgroundJobManager()->isIdle(); }));
        QCOMPARE(minePings.size(), 1);
        QCOMPARE(minePings.first().first().toInt(), 1);
        QCOMPARE(otherPings.size(), 0);
    }
};

RK_REGISTER_TEST(TestRkBackgroundJobRunner)
#include "TestRkBackgroundJobRunner.moc"
