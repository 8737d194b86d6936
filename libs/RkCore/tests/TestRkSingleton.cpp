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

// Same name as the classes of the two probe libraries, a different class.
class RkSingletonTwin : public RkSingleton<RkSingletonTwin>
{
public:
    int tag = 3;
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

    // Each library keeps its own copy of the pointer; deleting the instance in
    // one library must make every library, this program included, build the
    // next one instead of handing out the deleted one.
    void deletedInOneLibraryIsGoneInAll()
    {
        const auto constructions = [] {
            return RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000 + rkSingletonProbeConstructionsA()
                   + rkSingletonProbeConstructionsB();
        };
        void* before = rkSingletonProbeB();
        QCOMPARE(static_cast<void*>(RkSingletonProbe::instance()), before);
        const int constructedBefore = constructions();
        rkSingletonProbeDeleteA();
        void* after = rkSingletonProbeB();
        QVERIFY(after);
        QCOMPARE(constructions(), constructedBefore + 1001);
        QCOMPARE(rkSingletonProbeA(), after);
        QCOMPARE(static_cast<void*>(RkSingletonProbe::instance()), after);
        QCOMPARE(constructions(), constructedBefore + 1001);
    }

    // Classes of one name in unnamed namespaces are different classes, each
    // with an instance of its own, in one library and across libraries.
    void sameNameInUnnamedNamespacesGivesOwnInstances()
    {
        QCOMPARE(rkSingletonTwinTagA(), 1);
        QCOMPARE(rkSingletonTwinTagB(), 2);
        QCOMPARE(RkSingletonTwin::instance()->tag, 3);
        QVERIFY(rkSingletonTwinA() != rkSingletonTwinB());
        QVERIFY(rkSingletonTwinA() != static_cast<void*>(RkSingletonTwin::instance()));
        QVERIFY(rkSingletonTwinB() != static_cast<void*>(RkSingletonTwin::instance()));
        QCOMPARE(rkSingletonTwinA(), rkSingletonTwinA());
    }

    // Once created, instance() is read by many threads at once, all seeing the
    // one, completely set-up object.
    void readersSeeOneSetUpInstance()
    {
        QList<QFuture<bool>> readers;
        for (int t = 0; t < 8; ++t)
            readers.append(QtConcurrent::run([] {
                for (int i = 0; i < 20000; ++i) {
                    SlowSingleton* seen = SlowSingleton::instance();
                    if (!seen || SlowSingleton::setUp.load() != 1)
                        return false;
                }
                return true;
            }));
        for (auto& reader : readers)
            QVERIFY(reader.result());
        QCOMPARE(SlowSingleton::constructed.load(), 1);
    }
};

RK_REGISTER_TEST(TestRkSingleton)
#include "TestRkSingleton.moc"
