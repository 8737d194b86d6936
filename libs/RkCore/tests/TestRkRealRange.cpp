#include <QDate>
#include <QDateTime>
#include <QTest>

#include "RkAngle.h"
#include "RkRealRange.h"
#include "RkTestRegistry.h"

class TestRkRealRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void containment()
    {
        const RkRealRange r(1, 3);
        QVERIFY(r.contains(3.0));
        QVERIFY(r.contains(1.0));
        QVERIFY(!r.contains(3.0000001));
        QVERIFY(!r.containsTopOpen(3));
        QVERIFY(r.containsTopOpen(1));
        QVERIFY(!r.containsBottomOpen(1));
        QVERIFY(r.containsBottomOpen(3));
        QVERIFY(r.containsOpen(2));
        QVERIFY(!r.containsOpen(1) && !r.containsOpen(3));
        QVERIFY(RkRealRange(0, 10).contains(RkRealRange(2, 3)));
        QVERIFY(!RkRealRange(0, 10).contains(RkRealRange(2, 11)));
    }

    void expandTo_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("newMinimum");
        QTest::addColumn<double>("newMaximum");
        QTest::newRow("null becomes the value") << 0.0 << 0.0 << 5.0 << 5.0 << 5.0;
        QTest::newRow("above") << 1.0 << 2.0 << 5.0 << 1.0 << 5.0;
        QTest::newRow("below") << 1.0 << 2.0 << -1.0 << -1.0 << 2.0;
        QTest::newRow("inside") << 1.0 << 2.0 << 1.5 << 1.0 << 2.0;
        QTest::newRow("only one bound zero") << 0.0 << 2.0 << 5.0 << 0.0 << 5.0;
    }
    void expandTo()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(double, newMinimum);
        QFETCH(double, newMaximum);
        RkRealRange r(minimum, maximum);
        r.expandTo(value);
        QCOMPARE(r, RkRealRange(newMinimum, newMaximum));
    }

    void intersects()
    {
        QVERIFY(RkRealRange(1, 2).intersects(RkRealRange(2, 3)));
        QVERIFY(!RkRealRange(1, 2).intersects(RkRealRange(3, 4)));
        QVERIFY(RkRealRange(0, 10).intersects(RkRealRange(2, 3)));
        QVERIFY(RkRealRange(2, 3).intersects(RkRealRange(0, 10)));
    }

    void ordering()
    {
        const RkRealRange invalid(3, 1);
        const RkRealRange valid(1, 3);
        QVERIFY(!invalid.isValid());
        QVERIFY(!(invalid < valid));
        QVERIFY(valid < invalid);
        QVERIFY(!(invalid < RkRealRange(5, 4)));
        QVERIFY(RkRealRange(1, 3) < RkRealRange(2, 2));
        QVERIFY(RkRealRange(1, 2) < RkRealRange(1, 3));
        QVERIFY(!(RkRealRange(1, 3) < RkRealRange(1, 3)));
        QVERIFY(RkRealRange(1, 3) != RkRealRange(1, 3.5));
    }

    void stretchAndCentre()
    {
        RkRealRange r(1, 3);
        QCOMPARE(r.center(), 2.0);
        QCOMPARE(r.stretched(2.5), RkRealRange(2.5, 7.5));
        QCOMPARE(r, RkRealRange(1, 3));
        r.stretch(-1);
        QCOMPARE(r, RkRealRange(-1, -3));
        QCOMPARE(RkRealRange(), RkRealRange(0, 0));
        const RkRange<double> base(4, 5);
        RkRealRange fromBase(base);
        QCOMPARE(fromBase.maximum(), 5.0);
        RkRealRange assigned;
        assigned = fromBase;
        QCOMPARE(assigned.minimum(), 4.0);
    }

    void centreOfDatesAndTimes()
    {
        const RkRange<QDate> days(QDate(2025, 1, 1), QDate(2025, 1, 4));
        QCOMPARE(days.center(), QDate(2025, 1, 2));
        const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        const RkRange<QDateTime> times(start, start.addSecs(7));
        QCOMPARE(times.center(), start.addSecs(3));
        QVERIFY(RkRange<RkAngle>(RkAngle(0), RkAngle(360)).isNull());
        QVERIFY(!RkRange<RkAngle>(RkAngle(0), RkAngle(10)).isNull());
    }
};

RK_REGISTER_TEST(TestRkRealRange)
#include "TestRkRealRange.moc"
