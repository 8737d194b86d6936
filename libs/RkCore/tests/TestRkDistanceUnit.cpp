#include <QTest>

#include "RkDistanceUnit.h"
#include "RkTestRegistry.h"

#include "RkLocaleAndTranslationManager.h"

namespace {
void useProgramLanguage(const QString& bcp47Name)
{
    RkLocaleAndTranslationManager::instance()->setLocale(bcp47Name);
}
} // namespace

class TestRkDistanceUnit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void conversions_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("pixels");
        QTest::newRow("pixel") << int(UNIT_PIXEL) << 7.5 << 7.5;
        QTest::newRow("mm") << int(UNIT_MM) << 25.4 << 254.0;
        QTest::newRow("cm") << int(UNIT_CM) << 2.54 << 254.0;
        QTest::newRow("inch") << int(UNIT_INCH) << 1.0 << 254.0;
        QTest::newRow("point") << int(UNIT_POINT) << 72.0 << 254.0;
        QTest::newRow("negative mm") << int(UNIT_MM) << -3.0 << -30.0;
    }
    void conversions()
    {
        QFETCH(int, unit);
        QFETCH(double, number);
        QFETCH(double, pixels);
        const RkDistanceUnit distanceUnit{RkDistanceUnitEnum(unit)};
        QCOMPARE(distanceUnit.units2Pixels(number), pixels);
        QCOMPARE(distanceUnit.pixels2Units(pixels), number);
    }

    void unsupportedUnitPassesThrough()
    {
        const RkDistanceUnit both{RkDistanceUnitEnum(UNIT_MM | UNIT_CM)};
        QTest::ignoreMessage(QtWarningMsg, "distance not supported! 10");
        QCOMPARE(both.units2Pixels(12.5), 12.5);
        QTest::ignoreMessage(QtWarningMsg, "distance not supported! 10");
        QCOMPARE(both.pixels2Units(12.5), 12.5);
        QCOMPARE(both.describePrecision(1), QString());
        QCOMPARE(both.humanReadableName(), QString("cm"));
    }

    void describePrecision_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::newRow("pixel") << int(UNIT_PIXEL) << 0 << "Pixelgenau";
        QTest::newRow("mm") << int(UNIT_MM) << 2 << "Millimetergenau";
        QTest::newRow("inch") << int(UNIT_INCH) << 1 << "Inchgenau";
        QTest::newRow("point") << int(UNIT_POINT) << 0 << "Punktgenau";
        QTest::newRow("cm 0") << int(UNIT_CM) << 0 << "Zentimetergenau";
        QTest::newRow("cm 1") << int(UNIT_CM) << 1 << "Millimetergenau";
        QTest::newRow("cm -1") << int(UNIT_CM) << -1 << "Millimetergenau";
    }
    void describePrecision()
    {
        QFETCH(int, unit);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QCOMPARE(RkDistanceUnit(RkDistanceUnitEnum(unit)).describePrecision(precision), text);
    }

    void names()
    {
        const auto& names = RkDistanceUnit::names();
        QCOMPARE(names.map().values(), QStringList({"px", "mm", "in", "cm", "pt"}));
        QCOMPARE(names.defaultKey(), UNIT_CM);
        QCOMPARE(names.defaultValue(), QString("cm"));
        QCOMPARE(&RkDistanceUnit::names(), &names); // built once
        QCOMPARE(RkDistanceUnit(UNIT_INCH).humanReadableName(), QString("in"));
    }

    void createFromHumanReadable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::newRow("px") << "px" << int(UNIT_PIXEL);
        QTest::newRow("pt") << "pt" << int(UNIT_POINT);
        QTest::newRow("in") << "in" << int(UNIT_INCH);
        QTest::newRow("case matters") << "Px" << int(UNIT_CM);
        QTest::newRow("no unit") << "Meile" << int(UNIT_CM);
        QTest::newRow("empty") << "" << int(UNIT_CM);
    }
    void createFromHumanReadable()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QCOMPARE(int(RkDistanceUnit::createFromHumanReadable(text).value()), unit);
    }

    void describeNumbers()
    {
        useProgramLanguage("de-DE");
        QCOMPARE(RkDistanceUnit(UNIT_CM).describe(2.54, 1, true), QString("2,5 cm"));
        QCOMPARE(RkDistanceUnit(UNIT_MM).describe(1234.5, 2, false), QString("1234,50"));
        // Inches always with a decimal point.
        QCOMPARE(RkDistanceUnit(UNIT_INCH).describe(1.0, 2, true), QString("1.00 in"));
        // Whole numbers in plain decimal, whatever the language.
        QCOMPARE(RkDistanceUnit(UNIT_MM).describe(12345, true), QString("12345 mm"));
        QCOMPARE(RkDistanceUnit(UNIT_PIXEL).describe(-7, false), QString("-7"));
        useProgramLanguage("en-GB");
        QCOMPARE(RkDistanceUnit(UNIT_CM).describe(2.54, 1, true), QString("2.5 cm"));
    }
};

RK_REGISTER_TEST(TestRkDistanceUnit)
#include "TestRkDistanceUnit.moc"
