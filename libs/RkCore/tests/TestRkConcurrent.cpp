#include <QMutex>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "RkConcurrent.h"
#include "RkTestRegistry.h"

namespace {

enum class Helper { Map, Mapped, Filtered, MappedReduced };

// Which threads ran the per-element function.
class ThreadLog
{
public:
    void note()
    {
        QMutexLocker lock(&myMutex);
        myThreads.insert(QThread::currentThread());
    }
    QSet<QThread*> threads() const
    {
        QMutexLocker lock(&myMutex);
        return myThreads;
    }

private:
    mutable QMutex myMutex;
    QSet<QThread*> myThreads;
};

struct Outcome
{
    QList<int> values;
    QSet<QThread*> workers;
    QThread* caller = nullptr;
};

bool keeps(int value)
{
    return value % 3 != 0;
}

Outcome run(Helper helper, const QList<int>& input)
{
    ThreadLog log;
    Outcome outcome;
    outcome.caller = QThread::currentThread();
    const auto square = [&log](int value) {
        log.note();
        return value * value;
    };
    switch (helper) {
    case Helper::Map:
        outcome.values = input;
        RkConcurrent::blockingMap(outcome.values, [&log](int& value) {
            log.note();
            value = value * value;
        });
        break;
    case Helper::Mapped:
        outcome.values = RkConcurrent::blockingMapped(input, square);
        break;
    case Helper::Filtered:
        outcome.values = RkConcurrent::blockingFiltered(input, [&log](int value) {
            log.note();
            return keeps(value);
        });
        break;
    case Helper::MappedReduced:
        outcome.values = RkConcurrent::mappedReduced<QList<int>>(input, square, [](QList<int>& all, int one) {
                             all.append(one);
                         }).takeResult();
        break;
    }
    outcome.workers = log.threads();
    return outcome;
}

QList<int> expected(Helper helper, const QList<int>& input)
{
    QList<int> values;
    for (int value : input) {
        if (helper != Helper::Filtered)
            values.append(value * value);
        else if (keeps(value))
            values.append(value);
    }
    return values;
}

// A descending run, so that results in completion order or sorted by value
// would differ from the input order.
QList<int> descending(int count)
{
    QList<int> values;
    for (int value = count; value > 0; --value)
        values.append(value);
    return values;
}

// Turns a hang into a failure: when the guarded work has not finished within
// the wait, the global pool gets enough threads for its queued work to run,
// which frees the waiting callers, and the guard reports that it had to.
class PoolWatchdog
{
public:
    explicit PoolWatchdog(int waitMs)
        : myThread([this, waitMs] {
              std::unique_lock lock(myMutex);
              if (!myCondition.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return myDone; })) {
                  myFired = true;
                  QThreadPool::globalInstance()->setMaxThreadCount(64);
              }
          })
    {
    }
    ~PoolWatchdog() { stop(); }

    // True when the work hung.
    bool stop()
    {
        {
            std::lock_guard lock(myMutex);
            myDone = true;
        }
        myCondition.notify_all();
        if (myThread.joinable())
            myThread.join();
        return myFired;
    }

private:
    std::mutex myMutex;
    std::condition_variable myCondition;
    bool myDone = false;
    bool myFired = false;
    std::thread myThread;
};

} // namespace

Q_DECLARE_METATYPE(Helper)

class TestRkConcurrent : public QObject
{
    Q_OBJECT

    // How long a helper may take before the test counts it as hung; only a
    // hang ever reaches it. RK_TEST_HANG_WAIT_MS overrides it.
    int myHangWaitMs = 20000;
    int myPoolSize = 0;
    static constexpr int ourSaturatedPoolSize = 2;

    static void addHelperColumns()
    {
        QTest::addColumn<Helper>("helper");
        QTest::addColumn<QList<int>>("input");
    }

    static void addHelperRows()
    {
        const QList<QPair<const char*, Helper>> helpers = {{"blockingMap", Helper::Map},
                                                           {"blockingMapped", Helper::Mapped},
                                                           {"blockingFiltered", Helper::Filtered},
                                                           {"mappedReduced", Helper::MappedReduced}};
        const QList<QPair<const char*, QList<int>>> inputs = {{"200 elements", descending(200)}, {"empty", {}}};
        for (const auto& [helperName, helper] : helpers) {
            for (const auto& [inputName, input] : inputs)
                QTest::addRow("%s, %s", helperName, inputName) << helper << input;
        }
    }

    // Every thread of a pool of two calls the helper at the same time.
    QList<Outcome> runFromSaturatedPool(Helper helper, const QList<int>& input)
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(ourSaturatedPoolSize);
        QList<Outcome> outcomes(ourSaturatedPoolSize);
        // Standard latches rather than Qt's semaphores, so that a thread
        // sanitizer sees the hand-over of the outcomes.
        std::latch ready(ourSaturatedPoolSize), go(1), done(ourSaturatedPoolSize);
        PoolWatchdog watchdog(myHangWaitMs);
        for (int caller = 0; caller < ourSaturatedPoolSize; ++caller) {
            pool->start([&, caller] {
                ready.count_down();
                go.wait();
                outcomes[caller] = run(helper, input);
                done.count_down();
            });
        }
        ready.wait();
        go.count_down();
        done.wait();
        // The callers touch the latches until their tasks end.
        pool->waitForDone();
        if (watchdog.stop())
            return {};
        return outcomes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        myPoolSize = QThreadPool::globalInstance()->maxThreadCount();
        if (const int wait = qEnvironmentVariableIntValue("RK_TEST_HANG_WAIT_MS"); wait > 0)
            myHangWaitMs = wait;
    }

    void cleanup() { QThreadPool::globalInstance()->setMaxThreadCount(myPoolSize); }

    // The main thread always hands the work to the pool.
    void fromMainThread_data()
    {
        addHelperColumns();
        addHelperRows();
    }

    void fromMainThread()
    {
        QFETCH(Helper, helper);
        QFETCH(QList<int>, input);
        PoolWatchdog watchdog(myHangWaitMs);
        const Outcome outcome = run(helper, input);
        QVERIFY2(!watchdog.stop(), "the helper hung");
        QCOMPARE(outcome.values, expected(helper, input));
    }

    // A thread of its own is neither the main thread nor a pool thread.
    void fromOwnThread_data()
    {
        addHelperColumns();
        addHelperRows();
    }

    void fromOwnThread()
    {
        QFETCH(Helper, helper);
        QFETCH(QList<int>, input);
        Outcome outcome;
        PoolWatchdog watchdog(myHangWaitMs);
        std::unique_ptr<QThread> thread(QThread::create([&] { outcome = run(helper, input); }));
        thread->start();
        thread->wait();
        QVERIFY2(!watchdog.stop(), "the helper hung");
        QCOMPARE(outcome.values, expected(helper, input));
    }

    // Callers that hold every slot of the pool would wait for ever on work
    // queued behind them; they do the work themselves instead.
    void fromEveryThreadOfAFullPool_data()
    {
        addHelperColumns();
        addHelperRows();
    }

    void fromEveryThreadOfAFullPool()
    {
        QFETCH(Helper, helper);
        QFETCH(QList<int>, input);
        const QList<Outcome> outcomes = runFromSaturatedPool(helper, input);
        QVERIFY2(!outcomes.isEmpty(), "the callers in the pool hung");
        for (const Outcome& outcome : outcomes) {
            QCOMPARE(outcome.values, expected(helper, input));
            if (!input.isEmpty())
                QCOMPARE(outcome.workers, QSet<QThread*>({outcome.caller}));
        }
    }

    // Parallel work of the main thread whose elements start parallel work
    // again, as the track renderer does with track segments.
    void nestedInPoolWork_data()
    {
        addHelperColumns();
        addHelperRows();
    }

    void nestedInPoolWork()
    {
        QFETCH(Helper, helper);
        QFETCH(QList<int>, input);
        QThreadPool::globalInstance()->setMaxThreadCount(ourSaturatedPoolSize);
        QList<QList<int>> inner(8);
        QList<int> outer;
        for (int index = 0; index < inner.size(); ++index)
            outer.append(index);
        PoolWatchdog watchdog(myHangWaitMs);
        RkConcurrent::blockingMap(outer, [&](int index) { inner[index] = run(helper, input).values; });
        QVERIFY2(!watchdog.stop(), "the nested helpers hung");
        for (const QList<int>& values : std::as_const(inner))
            QCOMPARE(values, expected(helper, input));
    }
};

RK_REGISTER_TEST(TestRkConcurrent)
#include "TestRkConcurrent.moc"
