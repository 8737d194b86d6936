#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>

#include "RkTestRegistry.h"
#include "RkThread.h"

namespace {

// Works in small steps until cancelled or until the steps are used up, and
// reports success only when it got through all of them.
class StepThread : public RkThread
{
public:
    explicit StepThread(int steps, bool reportSuccess = true)
        : mySteps(steps), myReportSuccess(reportSuccess)
    {
    }
    std::atomic<int> done{0};

protected:
    void run() override
    {
        for (int i = 0; i < mySteps; ++i) {
            if (cancelled())
                return;
            msleep(10);
            ++done;
        }
        if (myReportSuccess)
            setSuccess(true);
    }

private:
    int mySteps;
    bool myReportSuccess;
};

} // namespace

class TestRkThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelFlagAndSignal()
    {
        StepThread thread(1);
        QVERIFY(!thread.cancelled());
        QVERIFY(!thread.success());
        QSignalSpy spy(&thread, &RkThread::threadCancelled);
        // A receiver connected directly runs under the lock and may ask again.
        bool seenInside = false;
        connect(&thread, &RkThread::threadCancelled, &thread, [&] { seenInside = thread.cancelled(); },
                Qt::DirectConnection);
        QTest::ignoreMessage(QtWarningMsg, "");
        thread.cancel();
        QVERIFY(thread.cancelled());
        QVERIFY(seenInside);
        QTest::ignoreMessage(QtWarningMsg, "");
        thread.cancel();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), true);

        // Cancelled before the start: the thread's code stops at its first check.
        thread.start();
        thread.wait();
        QCOMPARE(thread.done.load(), 0);
        QVERIFY(!thread.success());
    }

    void successIsWhatTheThreadReported()
    {
        StepThread succeeding(3);
        succeeding.start();
        succeeding.waitAndProcessEvents();
        QVERIFY(succeeding.success());

        StepThread silent(3, false);
        silent.start();
        silent.waitAndProcessEvents();
        QVERIFY(silent.isFinished());
        QVERIFY(!silent.success());
    }

    void waitingKeepsEventsFlowingSoACancelButtonWorks()
    {
        StepThread thread(100000);
        // Stands for the cancel button of a dialog: a queued event on this thread.
        QTimer::singleShot(100, &thread, &RkThread::cancel);
        QTest::ignoreMessage(QtWarningMsg, "");
        thread.start();
        thread.waitAndProcessEvents();
        QVERIFY(thread.isFinished());
        QVERIFY(thread.cancelled());
        QVERIFY(!thread.success());
        QVERIFY(thread.done.load() > 0);
        // The cancel ended it long before all its steps.
        QVERIFY(thread.done.load() < 100000);
    }

    void waitingForAFinishedThreadReturnsAtOnce()
    {
        StepThread thread(1);
        thread.start();
        thread.wait();
        thread.waitAndProcessEvents();
        QVERIFY(thread.isFinished());
        QVERIFY(thread.success());
    }
};

RK_REGISTER_TEST(TestRkThread)
#include "TestRkThread.moc"
