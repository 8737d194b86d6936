#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/NullableUtils.h"
#include "util/ArrayUtils.h"
#include "util/MutableListUtils.h"
#include "util/TesselPackage.h"

using namespace tessel::data;
using namespace tessel::data::collection;
using namespace tesseltest;

class TestBridgeObjects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readOnlyLists()
    {
        const ListUtils& lists = ListUtils::instance();
        const float floats[3] = {1.5f, 2.5f, 3.5f};
        const List<float> list = lists.createFromFloatArray(floats, 2);
        QCOMPARE(lists.size(list), 2);
        QCOMPARE(lists.get(list, 1), 2.5f);
        QCOMPARE(failureOf([&] { lists.get(list, 2); }), QString("IndexOutOfRange: Index 2 out of bounds for length 2"));
        QCOMPARE(failureOf([&] { lists.get(list, -1); }).left(15), QString("IndexOutOfRange"));
        QCOMPARE(lists.size(lists.createFromFloatArray(floats, 0)), 0);
        QCOMPARE(lists.size(lists.createFromFloatArray(nullptr, -4)), 0);
        QVERIFY(lists.createFromFloatArray(nullptr, 0) == lists.create<float>());
        QVERIFY(failureOf([&] { lists.createFromIntArray(nullptr, 3); }).startsWith("InvalidArgument"));
        const int32_t ints[2] = {7, -7};
        QCOMPARE(lists.get(lists.createFromIntArray(ints, 2), 1), -7);
        const MutableList<float> copy = lists.toMutableList(list);
        copy->push_back(9.0f);
        QCOMPARE(lists.size(list), 2);
    }

    void mutableLists()
    {
        const MutableListUtils& lists = MutableListUtils::instance();
        const MutableList<MediaItemPtr> items = lists.create<MediaItemPtr>();
        QVERIFY(lists.add(items, photo("a", 1)));
        QVERIFY(lists.add(items, photo("b", 2)));
        QCOMPARE(lists.size(items), 2);
        QVERIFY(lists.get(items, 1)->id() == MediaId("b"));
        const List<MediaItemPtr> frozen = lists.toList(items);
        lists.clear(items);
        QCOMPARE(lists.size(items), 0);
        QCOMPARE(int(frozen->size()), 2);
        QVERIFY(lists.toList(items) == ListUtils::instance().create<MediaItemPtr>());
    }

    void numbersAndArrays()
    {
        QCOMPARE(NullableUtils::instance().doubleValue(2.5), 2.5);
        QCOMPARE(failureOf([] { NullableUtils::instance().doubleValue(std::nullopt); }),
                 QString("InvalidArgument: double value is null"));
        QCOMPARE(failureOf([] { NullableUtils::instance().floatValue(std::nullopt); }),
                 QString("InvalidArgument: float value is null"));
        QCOMPARE(array::ArrayUtils::instance().get({1.0f, 2.0f}, 1), 2.0f);
        QVERIFY(failureOf([] { array::ArrayUtils::instance().get({1.0f}, 1); }).startsWith("IndexOutOfRange"));
        QCOMPARE(q(tessel::util::TesselPackage::instance().rootName()), QString("tessel"));
    }
};

RK_REGISTER_TEST(TestBridgeObjects)
#include "TestBridgeObjects.moc"
