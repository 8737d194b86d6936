#include <QTest>
#include <QtConcurrent>

#include "RkSingleton.h"
#include "RkSingletonProbe.h"
#include "RkTestRegistry.h"

namespace {
struct SlowSingleton : RkSingleton<SlowSingleton>
{
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> setUp{0};
    SlowSingleton()
    {
        ++constructed;
        QThread::msleep(50); // keep the others waiting on the creation lock
    }
    void setupInstance() override { ++setUp; }
};
} // namespace

class TestRkSingleton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void concurrentFirstCallsShareOneInstance()
    {
        QList<QFuture<SlowSingleton*>> calls;
        for (int i = 0; i < 16; ++i)
            calls.append(QtConcurrent::run([] { return SlowSingleton::instance(); }));
        SlowSingleton* first = calls.first().result();
        for (auto& call : calls)
            QCOMPARE(call.result(), first);
        QCOMPARE(SlowSingleton::constructed.load(), 1);
        QCOMPARE(SlowSingleton::setUp.load(), 1);
        QCOMPARE(SlowSingleton::instance(), first);
    }

    void librariesShareTheInstance()
    {
        // Each probe library compiled its own instance() with hidden symbols.
        void* a = rkSingletonProbeA();
        void* b = rkSingletonProbeB();
        QVERIFY(a);
        QCOMPARE(a, b);
        QCOMPARE(static_cast<void*>(RkSingletonProbe::instance()), a);
        // Constructed and set up once in the whole process: counted 1 + 1000 once.
        const int here = RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000;
        QCOMPARE(here + rkSingletonProbeConstructionsA() + rkSingletonProbeConstructionsB(), 1001);
    }
};

RK_REGISTER_TEST(TestRkSingleton)
#include "TestRkSingleton.moc"
