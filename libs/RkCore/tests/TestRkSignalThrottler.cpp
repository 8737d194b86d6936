#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "RkSignalThrottler.h"
#include "RkTestRegistry.h"

class TestRkSignalThrottler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void burstCallsAtFirstAndOnceAfterTheInterval()
    {
        QList<qint64> calls;
        QElapsedTimer clock;
        clock.start();
        RkSignalThrottler throttler([&] { calls.append(clock.elapsed()); }, 100);
        for (int i = 0; i < 10; ++i)
            throttler.signalIn();
        QCOMPARE(calls.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, 1000);
        QVERIFY(calls.at(1) - calls.at(0) >= 95);
        QTest::qWait(250);
        QCOMPARE(calls.size(), 2);
    }

    void singleRequestCallsOnce()
    {
        int calls = 0;
        RkSignalThrottler throttler([&] { ++calls; }, 50);
        throttler.signalIn();
        QCOMPARE(calls, 1);
        QTest::qWait(200);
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
