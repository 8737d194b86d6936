#include <QTest>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "RkTestRegistry.h"
#include "api/runtime/BridgeSupport.h"
#include "api/runtime/FailureReport.h"
#include "api/runtime/HandleTable.h"
#include "api/runtime/Text.h"
#include "api/runtime/TypeRecord.h"
#include "api/runtime/Values.h"
#include "base/InvalidArgument.h"
#include "base/SafeOperations.h"

using namespace tessel::api;

namespace {

// A small class tree: Shape (root class) <- Polygon <- Square; Square also
// implements Named through Polygon, and Drawable directly.
const TypeRecord* const none[] = {nullptr};
const TypeRecord drawable{true, nullptr, none, "test", "Drawable"};
const TypeRecord named{true, nullptr, none, "test", "Named"};
const TypeRecord* const shapeInterfaces[] = {nullptr};
const TypeRecord shape{false, &records::any, shapeInterfaces, "test", "Shape"};
const TypeRecord* const polygonInterfaces[] = {&named, nullptr};
const TypeRecord polygon{false, &shape, polygonInterfaces, "test", "Polygon"};
const TypeRecord* const squareInterfaces[] = {&named, &drawable, nullptr};
const TypeRecord square{false, &polygon, squareInterfaces, "test", "Square"};
const TypeRecord unrelated{false, &records::any, none, "test", "Unrelated"};

struct Reports
{
    std::atomic<int> calls{0};
};

void countReport(void* context, void*)
{
    static_cast<Reports*>(context)->calls.fetch_add(1);
}

} // namespace

class TestApiRuntime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        registerPrintHandler(nullptr, nullptr);
        tessel::internal::clearLastException();
    }

    void utf8Repair_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QString>("decoded");
        const QString r(QChar(0xFFFD));
        QTest::newRow("bad continuation") << QByteArray("\xC3\x28") << r + "(";
        QTest::newRow("cut at the end") << QByteArray("\xE2\x82") << r;
        QTest::newRow("cut by ascii") << QByteArray("\xE2\x82x") << r + "x";
        QTest::newRow("lone continuation") << QByteArray("\xBF") << r;
        QTest::newRow("byte FF") << QByteArray("\xFF\x41") << r + "A";
        QTest::newRow("over-long") << QByteArray("\xE0\x80\xAF") << r + r + r;
        QTest::newRow("surrogate") << QByteArray("\xED\xBF\xBF") << r + r + r;
        QTest::newRow("too large") << QByteArray("\xF5\x80\x80\x80") << r + r + r + r;
        QTest::newRow("astral") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("stops at zero") << QByteArray("ab\0cd", 5) << QString("ab");
    }

    void utf8Repair()
    {
        QFETCH(QByteArray, in);
        QFETCH(QString, decoded);
        const std::u16string out = utf8ToUtf16(std::string_view(in.constData()));
        QCOMPARE(QString::fromStdU16String(out), decoded);
        // The text handed to the engine is the same repair, as UTF-8.
        QCOMPARE(QString::fromStdString(textIn(in.constData(), "p")), decoded);
        QVERIFY(isWellFormedUtf8(textIn(in.constData(), "p")));
    }

    void utf16Out_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << QByteArray("\xEF\xBF\xBD");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + "x" << QByteArray("\xEF\xBF\xBDx");
        QTest::newRow("pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("two and three bytes") << QString::fromUtf8("\xC3\xA4\xE2\x82\xAC") << QByteArray("\xC3\xA4\xE2\x82\xAC");
        QTest::newRow("empty") << QString() << QByteArray("");
    }

    void utf16Out()
    {
        QFETCH(QString, in);
        QFETCH(QByteArray, out);
        char* text = textOut(std::u16string_view(in.toStdU16String()));
        QVERIFY(text);
        QCOMPARE(QByteArray(text), out);
        releaseText(text);
    }

    void typeTest_data()
    {
        QTest::addColumn<const void*>("actual");
        QTest::addColumn<const void*>("wanted");
        QTest::addColumn<bool>("instance");
        QTest::newRow("own class") << (const void*)&square << (const void*)&square << true;
        QTest::newRow("superclass") << (const void*)&square << (const void*)&polygon << true;
        QTest::newRow("root of the tree") << (const void*)&square << (const void*)&shape << true;
        QTest::newRow("engine root") << (const void*)&square << (const void*)&records::any << true;
        QTest::newRow("inherited interface") << (const void*)&square << (const void*)&named << true;
        QTest::newRow("own interface") << (const void*)&square << (const void*)&drawable << true;
        QTest::newRow("subclass") << (const void*)&polygon << (const void*)&square << false;
        QTest::newRow("interface of a subclass") << (const void*)&polygon << (const void*)&drawable << false;
        QTest::newRow("unrelated") << (const void*)&square << (const void*)&unrelated << false;
        QTest::newRow("no record") << (const void*)&square << (const void*)nullptr << false;
    }

    void typeTest()
    {
        QFETCH(const void*, actual);
        QFETCH(const void*, wanted);
        QFETCH(bool, instance);
        QCOMPARE(isInstanceOf(static_cast<const TypeRecord*>(actual), static_cast<const TypeRecord*>(wanted)),
                 instance);
    }

    void handlesKeepObjectsUntilTheLastRelease()
    {
        const int64_t objects = Object::liveCount();
        const int64_t handles = liveHandleCount();
        Ref object = makeObject<int32_t>(&records::boxInt, 41);
        void* first = newHandle(object);
        void* second = newHandle(object);
        QVERIFY(first != second);
        object.reset();
        QCOMPARE(liveHandleCount(), handles + 2);
        releaseHandle(first);
        QCOMPARE(Object::liveCount(), objects + 1);
        QCOMPARE(heldArg<int32_t>(second, &records::boxInt, "p"), 41);
        releaseHandle(second);
        QCOMPARE(Object::liveCount(), objects);
        QCOMPARE(liveHandleCount(), handles);
        QCOMPARE(newHandle(nullptr), nullptr);
        QCOMPARE(resolveHandle(nullptr, "p"), nullptr);
    }

    void badHandlesFailClearly()
    {
        Reports reports;
        registerPrintHandler(&reports, reinterpret_cast<void*>(&countReport));
        void* handle = newHandle(makeObject<int32_t>(&records::boxInt, 1));
        releaseHandle(handle);
        QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, resolveHandle(handle, "p"));
        releaseHandle(handle);
        QCOMPARE(reports.calls.load(), 1);
        int local = 0;
        QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, resolveHandle(&local, "p"));
        releaseHandle(&local);
        QCOMPARE(reports.calls.load(), 2);

        // Wrong class.
        void* box = newHandle(makeObject<double>(&records::boxDouble, 1.0));
        QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, heldArg<int32_t>(box, &records::boxInt, "p"));
        releaseHandle(box);
    }

    // Many threads make and release handles at once; every handle is released
    // exactly once and the pool ends where it started.
    void concurrentReleases()
    {
        const int64_t handles = liveHandleCount();
        const int64_t objects = Object::liveCount();
        Ref shared = makeObject<int32_t>(&records::boxInt, 7);
        constexpr int threads = 8;
        constexpr int perThread = 2000;
        std::vector<std::vector<void*>> made(threads);
        std::vector<std::thread> workers;
        for (int i = 0; i < threads; ++i)
            workers.emplace_back([&, i] {
                for (int j = 0; j < perThread; ++j)
                    made[i].push_back(newHandle(shared));
            });
        for (auto& worker : workers)
            worker.join();
        workers.clear();
        std::atomic<int> wrong{0};
        // Each thread releases another thread's handles.
        for (int i = 0; i < threads; ++i)
            workers.emplace_back([&, i] {
                for (void* handle : made[(i + 1) % threads]) {
                    if (heldArg<int32_t>(handle, &records::boxInt, "p") != 7)
                        wrong.fetch_add(1);
                    releaseHandle(handle);
                }
            });
        for (auto& worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(liveHandleCount(), handles);
        shared.reset();
        QCOMPARE(Object::liveCount(), objects);
    }

    void bulkReaders_data()
    {
        QTest::addColumn<bool>("withBuffer");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three") << true << 3 << true;
        QTest::newRow("none without buffer") << false << 0 << true;
        QTest::newRow("null buffer with count") << false << 2 << false;
        QTest::newRow("negative") << true << -1 << false;
        QTest::newRow("implausible") << true << maximumBulkCount + 1 << false;
    }

    void bulkReaders()
    {
        QFETCH(bool, withBuffer);
        QFETCH(int, count);
        QFETCH(bool, accepted);
        const float floats[3] = {0.5f, -1.0f, 2.0f};
        const int32_t ints[3] = {4, -5, 6};
        const void* floatBuffer = withBuffer ? floats : nullptr;
        const void* intBuffer = withBuffer ? ints : nullptr;
        if (!accepted) {
            QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, listFromFloats(floatBuffer, count));
            QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, listFromInts(intBuffer, count));
            QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, readFloats(floatBuffer, count));
            QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument, readBytes(intBuffer, count));
            return;
        }
        Ref floatList = listFromFloats(floatBuffer, count);
        Ref intList = listFromInts(intBuffer, count);
        const auto& floatItems = heldValue<ListValue>(*floatList).items;
        const auto& intItems = heldValue<ListValue>(*intList).items;
        QCOMPARE(int(floatItems.size()), count);
        QCOMPARE(int(intItems.size()), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(heldValue<float>(*floatItems[i]), floats[i]);
            QCOMPARE(heldValue<int32_t>(*intItems[i]), ints[i]);
            QCOMPARE(intItems[i]->type(), &records::boxInt);
        }
        Ref array = readFloats(floatBuffer, count);
        QCOMPARE(int(heldValue<std::vector<float>>(*array).size()), count);
    }

    // A guarded bridge stores what it catches on its own thread; an unguarded
    // one hands it to the print handler.
    void failuresGoWhereTheSlotSays()
    {
        Reports reports;
        registerPrintHandler(&reports, reinterpret_cast<void*>(&countReport));
        try {
            throw tessel::internal::InvalidArgument(std::string("size must be positive"));
        } catch (...) {
            storeGuardedFailure();
        }
        QCOMPARE(reports.calls.load(), 0);
        QCOMPARE(QString::fromStdString(*tessel::internal::lastError()), QString("InvalidArgument: size must be positive"));
        bool seenElsewhere = true;
        std::thread([&] { seenElsewhere = tessel::internal::checkForException(); }).join();
        QVERIFY(!seenElsewhere);

        try {
            throw std::runtime_error("plain");
        } catch (...) {
            reportUnhandled("test");
        }
        QCOMPARE(reports.calls.load(), 1);
        reportUnavailable("test.member", false);
        QCOMPARE(reports.calls.load(), 2);
        reportUnavailable("test.member", true);
        QCOMPARE(reports.calls.load(), 2);
        QCOMPARE(QString::fromStdString(*tessel::internal::lastError()),
                 QString("NotImplemented: not available in this build: test.member"));
    }

    void resultsOfEveryShape()
    {
        // An optional without a value and a null shared pointer are null handles.
        auto make = [](std::shared_ptr<int> value) { return makeObject(&records::any, std::move(value)); };
        Ref (*maker)(std::shared_ptr<int>) = make;
        QVERIFY(!objectResult<std::shared_ptr<int>>(std::shared_ptr<int>(), maker, &records::any));
        QVERIFY(!boxResult<int32_t>(std::optional<int32_t>(), &records::boxInt));
        QCOMPARE(heldValue<int32_t>(*boxResult<int32_t>(std::optional<int32_t>(3), &records::boxInt)), 3);
        // An existing object of another class is refused.
        QVERIFY_THROWS_EXCEPTION(tessel::internal::InvalidArgument,
                                 checkedResult(makeObject<double>(&records::boxDouble, 1.0), &records::boxInt));
        Ref list = listResult(std::vector<int32_t>{1, 2}, [](int32_t v) { return makeObject<int32_t>(&records::boxInt, v); });
        QCOMPARE(int(heldValue<ListValue>(*list).items.size()), 2);
        QCOMPARE(QString::fromStdString(makeObject<double>(&records::boxDouble, 1.0E-4)->toString()), QString("1.0E-4"));
    }
};

RK_REGISTER_TEST(TestApiRuntime)
#include "TestApiRuntime.moc"
