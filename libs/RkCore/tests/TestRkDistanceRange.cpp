#include <QTest>

#include "RkDistanceRange.h"
#include "RkTestRegistry.h"

class TestRkDistanceRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructors()
    {
        const RkDistanceUnit pixel(UNIT_PIXEL);
        const RkDistanceRange fromMillimetres(1, 2.5, RkDistanceUnit(UNIT_MM));
        QCOMPARE(fromMillimetres.minimum(), RkDistance(10, pixel));
        QCOMPARE(fromMillimetres.maximum(), RkDistance(25, pixel));
        QCOMPARE(fromMillimetres.center(), RkDistance(17.5, pixel));
        QVERIFY(fromMillimetres.contains(RkDistance(2, RkDistanceUnit(UNIT_MM))));
        QVERIFY(!fromMillimetres.contains(RkDistance(0.3, RkDistanceUnit(UNIT_CM))));

        // Bounds stay in the order given.
        const RkDistanceRange inverted(RkDistance(5, pixel), RkDistance(1, pixel));
        QVERIFY(!inverted.isValid());
        const RkDistanceRange copy(RkRange<RkDistance>(RkDistance(1, pixel), RkDistance(5, pixel)));
        QVERIFY(copy == inverted.inverted());
        QVERIFY(RkDistanceRange().isNull());
    }

    void unsupportedUnitWarnsPerBound()
    {
        QTest::ignoreMessage(QtWarningMsg, "distance not supported! 0");
        QTest::ignoreMessage(QtWarningMsg, "distance not supported! 0");
        const RkDistanceRange range(1, 2, RkDistanceUnit(RkDistanceUnitEnum(0)));
        QCOMPARE(range.maximum().value(RkDistanceUnit(UNIT_PIXEL)), 2.0);
    }
};

RK_REGISTER_TEST(TestRkDistanceRange)
#include "TestRkDistanceRange.moc"
