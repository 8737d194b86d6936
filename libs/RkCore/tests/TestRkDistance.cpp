#include <QTest>
#include <cmath>
#include <limits>

#include "RkDistance.h"
#include "RkTestRegistry.h"

#include "RkLocaleAndTranslationManager.h"

namespace {
const RkDistanceUnit pixel(UNIT_PIXEL);
const RkDistanceUnit mm(UNIT_MM);
const RkDistanceUnit cm(UNIT_CM);
const RkDistanceUnit inch(UNIT_INCH);
const RkDistanceUnit point(UNIT_POINT);

RkDistance px(double value)
{
    return RkDistance(value, pixel);
}

void useProgramLanguage(const QString& bcp47Name)
{
    RkLocaleAndTranslationManager::instance()->setLocale(bcp47Name);
}
} // namespace

class TestRkDistance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void units()
    {
        const RkDistance length(25.4, mm);
        QCOMPARE(length.value(pixel), 254.0);
        QCOMPARE(length.value(inch), 1.0);
        QCOMPARE(length.value(cm), 2.54);
        QCOMPARE(RkDistance(72, point).value(pixel), 254.0);
        RkDistance changed;
        QCOMPARE(changed.value(pixel), 0.0); // a default distance is zero
        changed.setValue(2, inch);
        QCOMPARE(changed, px(508));
    }

    void describe()
    {
        useProgramLanguage("de-DE");
        const QString cmName = RkDistanceUnit(UNIT_CM).humanReadableName();
        QCOMPARE(px(254).describe(cm, 1, true), QString("2,5 ") + cmName);
        QCOMPARE(px(254).describe(inch, 2, true), QString("1.00 ") + RkDistanceUnit(UNIT_INCH).humanReadableName());
        QCOMPARE(px(12.34).describeForLog(), QString("1,2"));
        useProgramLanguage("en-US");
        QCOMPARE(px(12.34).describeForLog(), QString("1.2"));
    }

    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("2.5") << 2.5 << 3.0;
        QTest::newRow("-2.5") << -2.5 << -3.0;
        QTest::newRow("2.49") << 2.49 << 2.0;
        QTest::newRow("-0.4") << -0.4 << 0.0;
        QTest::newRow("beyond 32 bits") << 1e12 << double(std::numeric_limits<qint32>::max());
        QTest::newRow("below 32 bits") << -1e12 << double(std::numeric_limits<qint32>::min());
    }
    void round()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        RkDistance distance = px(value);
        distance.round();
        QCOMPARE(distance.value(pixel), rounded);
    }

    void invalid()
    {
        RkDistance distance = RkDistance::invalid();
        QVERIFY(!distance.isValid());
        QVERIFY(px(0).isValid());
        distance.round();
        QVERIFY(!distance.isValid());
        QVERIFY(!(distance + px(3)).isValid());
        QVERIFY(!(distance * 2).isValid());
        QVERIFY(!(distance == distance));
        QVERIFY(distance != distance);
        QVERIFY(!(distance < px(1)) && !(distance > px(1)) && !(distance <= px(1)) && !(distance >= px(1)));
        QVERIFY(!distance.fuzzyCompare(distance));
        QVERIFY(!distance.isNull());
    }

    void fuzzyAndNull()
    {
        QVERIFY(px(10).fuzzyCompare(px(10.05)));
        QVERIFY(!px(10).fuzzyCompare(px(10.2)));
        QVERIFY(px(1e-13).isNull());
        QVERIFY(!px(1e-11).isNull());
        QVERIFY(px(0).isNull());
        QVERIFY(!px(0.5).isNull());
    }

    void arithmetic()
    {
        QCOMPARE(px(300).valueInPrintPixels(300), 254.0);
        QCOMPARE(px(30).hypothenuse(px(40)), px(50));
        QCOMPARE(px(1).angleOfSpannedTriangle(px(1)).degrees(), 135);
        QCOMPARE(px(1).angleOfSpannedTriangle(px(0)).degrees(), 90);
        QCOMPARE(-px(3), px(-3));
        QCOMPARE(px(3) + px(4), px(7));
        QCOMPARE(px(3) - px(4), px(-1));
        QCOMPARE(px(3) * 2, px(6));
        QCOMPARE(px(3) / 2, px(1.5));
        QCOMPARE(px(3) / px(4), 0.75);
        RkDistance distance = px(10);
        distance += px(5);
        distance -= px(1);
        distance *= 3;
        distance /= 2;
        QCOMPARE(distance, px(21));
        distance.scale(0.5);
        QCOMPARE(distance, px(10.5));
        QVERIFY(px(1) < px(2) && px(2) > px(1) && px(2) <= px(2) && px(2) >= px(2));
    }
};

RK_REGISTER_TEST(TestRkDistance)
#include "TestRkDistance.moc"
