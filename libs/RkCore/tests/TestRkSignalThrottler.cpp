#include <QTest>
#include <QThread>

#include "RkSignalThrottler.h"
#include "RkTestRegistry.h"

class TestRkSignalThrottler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void burstIsFoldedWhileTheIntervalRuns()
    {
        int calls = 0;
        RkSignalThrottler throttler([&] { ++calls; }, 3600 * 1000);
        for (int i = 0; i < 10; ++i)
            throttler.signalIn();
        QCOMPARE(calls, 1);
        // Events run meanwhile; the folded call waits for the interval's end.
        QTest::qWait(20);
        QCOMPARE(calls, 1);
    }

    void burstCallsAtFirstAndOnceAfterTheInterval()
    {
        int calls = 0;
        RkSignalThrottler throttler([&] { ++calls; }, 10);
        for (int i = 0; i < 10; ++i)
            throttler.signalIn();
        QCOMPARE(calls, 1);
        QTRY_COMPARE(calls, 2);
        // With no request left, the end of the next interval calls nobody.
        QTest::qWait(50);
        QCOMPARE(calls, 2);
    }

    void singleRequestCallsOnce()
    {
        int calls = 0;
        RkSignalThrottler throttler([&] { ++calls; }, 10);
        throttler.signalIn();
        QCOMPARE(calls, 1);
        QTest::qWait(50);
        QCOMPARE(calls, 1);
        // After the quiet period the next request calls at once again.
        throttler.signalIn();
        QCOMPARE(calls, 2);
    }

    void passThruCallsEveryTime()
    {
        int calls = 0;
        RkSignalThrottler throttler([&] { ++calls; }, 1000);
        throttler.signalIn(); // the timer now runs
        QCOMPARE(RkSignalThrottler::setPassThru(true), false);
        throttler.signalIn();
        throttler.signalIn();
        QCOMPARE(RkSignalThrottler::setPassThru(false), true);
        QCOMPARE(calls, 3);
        throttler.signalIn();
        QCOMPARE(calls, 3);
    }

    void otherThreadCallsEveryTime()
    {
        int calls = 0;
        QThread* thread = QThread::create([&] {
            RkSignalThrottler throttler([&] { ++calls; }, 1000);
            for (int i = 0; i < 5; ++i)
                throttler.signalIn();
        });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(calls, 5);
    }
};

RK_REGISTER_TEST(TestRkSignalThrottler)
#include "TestRkSignalThrottler.moc"
