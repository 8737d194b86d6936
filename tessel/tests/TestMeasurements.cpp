#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/UnitLength.h"
#include "geometry/LengthFunctions.h"
#include "geometry/Measurement.h"

using namespace tessel::geometry;
using namespace tesseltest;

class TestMeasurements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void conversions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("dpi");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("expected");
        // 3000 / 25.4 in single precision
        QTest::newRow("mm to dots") << 0 << 3 << 300.0f << 10.0f << 118.11023712158203;
        QTest::newRow("tenth to dots") << 1 << 3 << 300.0f << 100.0f << 118.11023712158203;
        QTest::newRow("dots back to mm") << 3 << 0 << 300.0f << 118.11023712158203f << 10.0;
        QTest::newRow("mm to inches") << 0 << 2 << 0.0f << 25.4f << 1.0;
        QTest::newRow("inches to mm") << 2 << 0 << 0.0f << 1.0f << 25.399999618530273;
        QTest::newRow("inches to tenths") << 2 << 1 << 0.0f << 1.0f << 254.0;
        QTest::newRow("mm to tenths") << 0 << 1 << 0.0f << 1.5f << 15.0;
        QTest::newRow("dots to inches") << 3 << 2 << 300.0f << 600.0f << 2.0;
        QTest::newRow("inches to dots") << 2 << 3 << 72.0f << 2.0f << 144.0;
        QTest::newRow("dots at dpi 0 divide") << 3 << 0 << 0.0f << 5.0f << double(INFINITY);
        QTest::newRow("into dots at dpi 0") << 0 << 3 << 0.0f << 5.0f << 0.0;
    }
    void conversions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(float, dpi);
        QFETCH(float, value);
        QFETCH(double, expected);
        const auto source = static_cast<MeasurementUnit>(from);
        const auto target = static_cast<MeasurementUnit>(to);
        QCOMPARE(double(convert(source, target, dpi, value)), expected);
        const auto converted = of(source, value)->convert(target, dpi);
        QVERIFY(converted->unit() == target);
        QCOMPARE(double(converted->getValue()), expected);
    }

    void ownUnitKeepsValue()
    {
        for (float dpi : {0.0f, NAN, 300.0f}) {
            const auto same = Millimeters(7.25f).convert(MeasurementUnit::MM, dpi);
            QCOMPARE(same->getValue(), 7.25f);
            QVERIFY(dynamic_cast<const Millimeters*>(same.get()));
        }
        QVERIFY(std::isnan(convert(MeasurementUnit::DOTS, MeasurementUnit::MM, 0.0f, 0.0f)));
        QVERIFY(std::isnan(convert(MeasurementUnit::MM, MeasurementUnit::DOTS, 0.0f, INFINITY)));
    }

    void equalityHashAndText()
    {
        QVERIFY(!(Millimeters(0.0f) == Millimeters(-0.0f)));
        QVERIFY(Millimeters(0.0f).hashCode() != Millimeters(-0.0f).hashCode());
        QCOMPARE(Millimeters(-0.0f).hashCode(), int32_t(0x80000000));
        QVERIFY(Dots(NAN) == Dots(NAN));
        QVERIFY(!(Millimeters(1.0f) == Inches(1.0f)));
        QCOMPARE(Millimeters(1.5f).hashCode(), floatBits(1.5f));
        QCOMPARE(q(Millimeters(1.0f).toString()), QString("Millimeters(value=1.0)"));
        QCOMPARE(q(TenthMillimeters(12.5f).toString()), QString("TenthMillimeters(value=12.5)"));
        QCOMPARE(q(Inches(INFINITY).toString()), QString("Inches(value=Infinity)"));
        QCOMPARE(q(Dots(NAN).toString()), QString("Dots(value=NaN)"));
        QCOMPARE(q(Dots(1.0e7f).toString()), QString("Dots(value=1.0E7)"));
        QCOMPARE(q(Dots(0.0001f).toString()), QString("Dots(value=1.0E-4)"));
        QCOMPARE(q(Dots(0.001f).toString()), QString("Dots(value=0.001)"));
        QCOMPARE(q(Dots(118.11023712158203f).toString()), QString("Dots(value=118.11024)"));
        QCOMPARE(q(toString(MeasurementUnit::TENTH_MM)), QString("TENTH_MM"));
        QCOMPARE(q(of(MeasurementUnit::INCHES, 2.0f)->toString()), QString("Inches(value=2.0)"));
    }

    void measurement()
    {
        for (float dpi : {0.0f, -72.0f, NAN})
            QCOMPARE(failureOf([dpi] { Measurement(MeasurementUnit::MM, dpi); }),
                     QString("InvalidArgument: DPI must be greater than zero."));
        QCOMPARE(Measurement(MeasurementUnit::MM, 0.0001f).getDpi(), 0.0001f);
        const Measurement dots(MeasurementUnit::DOTS, 300.0f);
        QCOMPARE(dots.convertFrom(MeasurementUnit::MM, 25.4f), 300.0f);
        QCOMPARE(dots.convertTo(MeasurementUnit::INCHES, 600.0f), 2.0f);
        QCOMPARE(Millimeters(25.4f).convert(dots)->getValue(), 300.0f);
    }

    void creationFunctions()
    {
        QCOMPARE(dots(3.0f).getValue(), 3.0f);
        QCOMPARE(dotsOf(3.0f), 3.0f);
        QVERIFY(inchesOf(2.0f).unit() == MeasurementUnit::INCHES);
        QCOMPARE(millimetersOf(-1.0f).getValue(), -1.0f);
        QVERIFY(tenthMillimeters(4.0f).unit() == MeasurementUnit::TENTH_MM);
    }
};

RK_REGISTER_TEST(TestMeasurements)
#include "TestMeasurements.moc"
