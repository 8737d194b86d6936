#include <QDate>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "RkAngle.h"
#include "RkRange.h"
#include "RkTestRegistry.h"

using IntRange = RkRange<int>;
Q_DECLARE_METATYPE(IntRange)

namespace {
// A range whose value test is widened by one on each side, to show that the range
// tests go through the virtual operations of the range concerned.
class LooseRange : public RkRange<int>
{
public:
    using RkRange<int>::RkRange;
    using RkRange<int>::contains;
    bool contains(const int& value) const override { return value >= myMinimum - 1 && myMaximum + 1 >= value; }
    bool isValid() const override { return true; }
};
} // namespace

class TestRkRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nullAndValid()
    {
        const IntRange defaultRange;
        QVERIFY(defaultRange.isNull());
        QVERIFY(defaultRange.isValid());
        QVERIFY(!defaultRange.hasExtension());
        QVERIFY(!IntRange(0, 1).isNull());
        QVERIFY(IntRange(0, 1).hasExtension());
        QVERIFY(!IntRange(5, 4).isValid());

        const RkRange<QDate> dates;
        QVERIFY(dates.isNull());
        QVERIFY(dates.isValid());
        QVERIFY(!RkRange<QDate>(QDate(2024, 1, 1), QDate()).isNull());
        QVERIFY(RkRange<RkAngle>().isNull());
    }

    void expandToValue_data()
    {
        QTest::addColumn<IntRange>("range");
        QTest::addColumn<int>("value");
        QTest::addColumn<IntRange>("expected");
        QTest::newRow("null takes the value") << IntRange() << 3 << IntRange(3, 3);
        QTest::newRow("0 ... 0 is null") << IntRange(0, 0) << 5 << IntRange(5, 5);
        QTest::newRow("inside") << IntRange(2, 4) << 3 << IntRange(2, 4);
        QTest::newRow("above") << IntRange(2, 4) << 9 << IntRange(2, 9);
        QTest::newRow("below") << IntRange(2, 4) << -1 << IntRange(-1, 4);
    }
    void expandToValue()
    {
        QFETCH(IntRange, range);
        QFETCH(int, value);
        QFETCH(IntRange, expected);
        QCOMPARE(range.expandedTo(value), expected);
        range.expandTo(value);
        QCOMPARE(range, expected);
    }

    void expandToRange()
    {
        IntRange range(2, 4);
        range.expandTo(IntRange(9, 1)); // invalid: no change
        QCOMPARE(range, IntRange(2, 4));
        range.expandTo(IntRange(0, 7));
        QCOMPARE(range, IntRange(0, 7));
        QCOMPARE(IntRange().expandedTo(IntRange(3, 6)), IntRange(3, 6));
        QCOMPARE(IntRange(1, 2).expandedTo(IntRange(5, 6)), IntRange(1, 6));
    }

    void intersection_data()
    {
        QTest::addColumn<IntRange>("a");
        QTest::addColumn<IntRange>("b");
        QTest::addColumn<IntRange>("expected");
        QTest::addColumn<bool>("intersects");
        QTest::newRow("apart") << IntRange(1, 3) << IntRange(5, 7) << IntRange() << false;
        QTest::newRow("overlap") << IntRange(1, 5) << IntRange(3, 9) << IntRange(3, 5) << true;
        QTest::newRow("one shared value") << IntRange(1, 3) << IntRange(3, 7) << IntRange(3, 3) << true;
        QTest::newRow("inside") << IntRange(0, 10) << IntRange(4, 5) << IntRange(4, 5) << true;
        QTest::newRow("around") << IntRange(4, 5) << IntRange(0, 10) << IntRange(4, 5) << true;
    }
    void intersection()
    {
        QFETCH(IntRange, a);
        QFETCH(IntRange, b);
        QFETCH(IntRange, expected);
        QFETCH(bool, intersects);
        QCOMPARE(a.intersection(b), expected);
        QCOMPARE(b.intersection(a), expected);
        QCOMPARE(a.intersects(b), intersects);
        QCOMPARE(b.intersects(a), intersects);
    }

    void containsAndBound()
    {
        const IntRange range(2, 4);
        QVERIFY(range.contains(2) && range.contains(4) && !range.contains(5));
        QVERIFY(range.contains(IntRange(3, 4)));
        QVERIFY(!range.contains(IntRange(3, 5)));
        QCOMPARE(range.bound(9), 4);
        QCOMPARE(range.bound(-9), 2);
        QCOMPARE(range.bound(3), 3);
        const IntRange inverted(7, 3);
        for (int v : {-5, 3, 5, 7, 100})
            QCOMPARE(inverted.bound(v), 7);
    }

    void testsGoThroughTheVirtualValueTest()
    {
        const LooseRange loose(2, 4);
        QVERIFY(loose.contains(IntRange(1, 5)));
        // 6 ... 8 does not touch 2 ... 4, but the loose range reaches 5 and the test
        // asks the loose range first.
        QVERIFY(!loose.intersects(IntRange(6, 8)));
        QVERIFY(loose.intersects(IntRange(5, 8)));
        QVERIFY(!IntRange(5, 8).intersects(IntRange(2, 4)));
        // An invalid-looking range expands the other when it reports itself valid.
        IntRange range(2, 4);
        range.expandTo(LooseRange(9, 8));
        QCOMPARE(range, IntRange(2, 9));
    }

    void sorting()
    {
        QList<IntRange> ranges{IntRange(2, 3), IntRange(5, 1), IntRange(1, 9), IntRange(1, 3), IntRange(1, 4)};
        std::sort(ranges.begin(), ranges.end());
        QCOMPARE(ranges, QList<IntRange>({IntRange(1, 3), IntRange(1, 4), IntRange(1, 9), IntRange(2, 3),
                                          IntRange(5, 1)}));
        QVERIFY(!(IntRange(1, 3) < IntRange(1, 3)));
        QVERIFY(!(IntRange(5, 1) < IntRange(1, 3)));
        QVERIFY(IntRange(1, 3) < IntRange(5, 1));
        QVERIFY(!(IntRange(5, 1) < IntRange(6, 1)));
    }

    void inversionAndNormalisation()
    {
        QCOMPARE(IntRange(1, 5).inverted(), IntRange(5, 1));
        QCOMPARE(IntRange(5, 1).normalized(), IntRange(1, 5));
        QCOMPARE(IntRange(1, 5).normalized(), IntRange(1, 5));
        IntRange range(9, 2);
        range.normalize();
        QCOMPARE(range, IntRange(2, 9));
        QVERIFY(IntRange(1, 2) != IntRange(1, 3));
    }

    void centres()
    {
        QCOMPARE(IntRange(1, 4).center(), 2);
        QCOMPARE(IntRange(-4, -1).center(), -2); // truncated toward zero
        QCOMPARE(IntRange(INT_MAX - 2, INT_MAX).center(), INT_MAX - 1);
        QCOMPARE(RkRange<double>(1, 4).center(), 2.5);
        QCOMPARE(RkRange<QDate>(QDate(2024, 6, 1), QDate(2024, 6, 4)).center(), QDate(2024, 6, 2));
        QCOMPARE(RkRange<QDate>(QDate(2024, 6, 4), QDate(2024, 6, 1)).center(), QDate(2024, 6, 3));
        const QDateTime start(QDate(2024, 6, 1), QTime(10, 0, 0));
        QCOMPARE(RkRange<QDateTime>(start, start.addSecs(7)).center(), start.addSecs(3));
    }

    void datesOrderNullFirst()
    {
        const RkRange<QDate> range(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QVERIFY(range.contains(QDate(2024, 1, 15)));
        QVERIFY(!range.contains(QDate()));
        RkRange<QDate> grown;
        grown.expandTo(QDate(2024, 3, 3));
        QCOMPARE(grown.minimum(), QDate(2024, 3, 3));
        QCOMPARE(grown.maximum(), QDate(2024, 3, 3));
    }
};

RK_REGISTER_TEST(TestRkRange)
#include "TestRkRange.moc"
