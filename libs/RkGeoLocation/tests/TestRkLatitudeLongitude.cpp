#include <QTest>

#include "RkLatitudeList.h"
#include "RkLongitudeList.h"
#include "RkTestRegistry.h"

class TestRkLatitudeLongitude : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseLatitude_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        QTest::newRow("plain") << QStringLiteral("53.0792962") << 53.0792962;
        QTest::newRow("negative") << QStringLiteral("-33.865143") << -33.865143;
        QTest::newRow("exponent") << QStringLiteral("5.3e1") << 53.0;
        QTest::newRow("north letter") << QStringLiteral("N53.07929620") << 53.0792962;
        QTest::newRow("south letter") << QStringLiteral("S33.865143") << -33.865143;
        QTest::newRow("blank after letter") << QStringLiteral("N 53.1") << 53.1;
        QTest::newRow("letter and sign multiply") << QStringLiteral("S-33") << 33.0;
        QTest::newRow("lower-case letter") << QStringLiteral("n53.1") << 720.0;
        QTest::newRow("letter after number") << QStringLiteral("53.1N") << 720.0;
        QTest::newRow("degrees minutes seconds") << QStringLiteral("53° 4′ 45″ Nord") << 720.0;
        QTest::newRow("empty") << QString() << 720.0;
        QTest::newRow("east letter is not a latitude's") << QStringLiteral("E8.8") << 720.0;
    }
    void parseLatitude()
    {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        QCOMPARE(RkLatitude::parse(text).decimalDegrees(), degrees);
    }

    void parseLongitude()
    {
        QCOMPARE(RkLongitude::parse(QStringLiteral("W73.935242")).decimalDegrees(), -73.935242);
        QCOMPARE(RkLongitude::parse(QStringLiteral("E8.806422")).decimalDegrees(), 8.806422);
        QCOMPARE(RkLongitude::parse(QStringLiteral("N8.8")).decimalDegrees(), 720.0);
    }

    void textForms()
    {
        QCOMPARE(RkLatitude(53.0792962).toString(false), QStringLiteral("N53.07929620"));
        QCOMPARE(RkLongitude(-73.935242).toString(false), QStringLiteral("W73.93524200"));
        QCOMPARE(RkLatitude(53.0792962).toString(true), QStringLiteral("53° 4′ 45.4663″ Nord"));
        QCOMPARE(RkLatitude(-33.865143).toString(true), QStringLiteral("33° 51′ 54.5148″ Süd"));
        QCOMPARE(RkLongitude(-0.5).toString(true), QStringLiteral("0° 30′ 0″ West"));
        QCOMPARE(RkLongitude(8.5).toString(true), QStringLiteral("8° 30′ 0″ Ost"));
        QVERIFY(RkLatitude().toString(false).isNull());
        QCOMPARE(RkLatitude::parse(RkLatitude(-12.3456789).toString(false)).decimalDegrees(), -12.3456789);
    }

    void directions()
    {
        QCOMPARE(RkLongitude(0.0).directionIndicator(), QStringLiteral("E"));
        QCOMPARE(RkLongitude(-180.0).directionIndicator(), QStringLiteral("E"));
        QCOMPARE(RkLongitude(180.0).directionIndicator(), QStringLiteral("E"));
        QCOMPARE(RkLongitude(-0.5).directionIndicator(), QStringLiteral("W"));
        QCOMPARE(RkLatitude(0.0).directionIndicator(), QStringLiteral("N"));
        QCOMPARE(RkLatitude(-0.1).directionIndicator(), QStringLiteral("S"));
        QVERIFY(RkLatitude().isInNorthernHemisphere());
    }

    void eastAndWest_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("east");
        QTest::addColumn<bool>("west");
        QTest::newRow("10 east of 0") << 10.0 << 0.0 << true << false;
        QTest::newRow("0 east of 350") << 0.0 << 350.0 << true << false;
        QTest::newRow("across the date line") << -175.0 << 175.0 << true << false;
        QTest::newRow("half a turn") << 180.0 << 0.0 << false << false;
        QTest::newRow("itself") << 42.0 << 42.0 << false << false;
        QTest::newRow("west") << -10.0 << 10.0 << false << true;
    }
    void eastAndWest()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, east);
        QFETCH(bool, west);
        QCOMPARE(RkLongitude(a).isEastOf(RkLongitude(b)), east);
        QCOMPARE(RkLongitude(a).isWestOf(RkLongitude(b)), west);
    }

    void wrapping_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("safe latitude 100") << 0 << 100.0 << -80.0;
        QTest::newRow("safe latitude -95") << 0 << -95.0 << 85.0;
        QTest::newRow("safe latitude -270") << 0 << -270.0 << -90.0;
        QTest::newRow("safe latitude 90") << 0 << 90.0 << 90.0;
        QTest::newRow("safe longitude 190") << 1 << 190.0 << -170.0;
        QTest::newRow("safe longitude -180") << 1 << -180.0 << -180.0;
        QTest::newRow("normalized 540") << 2 << 540.0 << 180.0;
        QTest::newRow("normalized -540") << 2 << -540.0 << -180.0;
        QTest::newRow("normalized far") << 2 << 3600.0 * 1000 + 10 << 10.0;
        QTest::newRow("catch 90") << 3 << 90.0 << 89.99;
        QTest::newRow("catch just above 90") << 3 << 90.0000005 << 89.99;
        QTest::newRow("catch just below 90") << 3 << 89.9999995 << 89.99;
        QTest::newRow("catch unset") << 3 << 720.0 << 89.99;
        QTest::newRow("catch -90") << 3 << -90.0 << -89.99;
        QTest::newRow("catch inside") << 3 << 45.0 << 45.0;
        QTest::newRow("bounded latitude") << 4 << 91.0 << 90.0;
        QTest::newRow("bounded longitude") << 5 << -181.0 << -180.0;
    }
    void wrapping()
    {
        QFETCH(int, kind);
        QFETCH(double, in);
        QFETCH(double, out);
        double result = 0;
        switch (kind) {
        case 0: result = RkLatitude::safeLatitude(in).decimalDegrees(); break;
        case 1: result = RkLongitude::safeLongitude(in).decimalDegrees(); break;
        case 2: result = RkLongitude(in).normalized().decimalDegrees(); break;
        case 3: result = RkLatitude(in).catchOutOfBound().decimalDegrees(); break;
        case 4: result = RkLatitude(in).bounded().decimalDegrees(); break;
        default: result = RkLongitude(in).bounded().decimalDegrees(); break;
        }
        QCOMPARE(result, out);
    }

    void nonFiniteWrappingEnds()
    {
        QVERIFY(qIsInf(RkLongitude::safeLongitude(qInf()).decimalDegrees()));
        QVERIFY(qIsNaN(RkLatitude::safeLatitude(qQNaN()).decimalDegrees()));
    }

    void validRanges()
    {
        QVERIFY(RkLatitude(90.0000005).isInValidRange());
        QVERIFY(!RkLatitude(90.01).isInValidRange());
        QVERIFY(RkLongitude(-180.0).isInValidRange());
        QVERIFY(!RkLongitude(200.0).isInValidRange());
        QVERIFY(RkLongitude(200.0).isValid());
    }

    void lists()
    {
        QCOMPARE(RkLatitudeList().average().decimalDegrees(), 720.0);
        QCOMPARE(RkLatitudeList().northernBound().decimalDegrees(), 720.0);
        QCOMPARE(RkLatitudeList({RkLatitude(10.0), RkLatitude(20.0)}).average().decimalDegrees(), 15.0);
        const RkLatitudeList latitudes{RkLatitude(5.0), RkLatitude(-3.0), RkLatitude(12.0)};
        QCOMPARE(latitudes.range().minimum().decimalDegrees(), -3.0);
        QCOMPARE(latitudes.range().maximum().decimalDegrees(), 12.0);
        const RkLongitudeList longitudes{RkLongitude(170.0), RkLongitude(-170.0), RkLongitude(175.0)};
        QCOMPARE(longitudes.onlyWesternHemisphere().size(), 1);
        QCOMPARE(longitudes.onlyEasternHemisphere().at(1).decimalDegrees(), 175.0);
        QCOMPARE(longitudes.westernBound().decimalDegrees(), -170.0);
        QCOMPARE(longitudes.easternBound().decimalDegrees(), 175.0);
    }

    void effectiveRange_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("around the date line") << QList<double>{170, 175, -175, -170} << 170.0 << -170.0;
        QTest::newRow("close to it") << QList<double>{179, -179} << 179.0 << -179.0;
        QTest::newRow("around Greenwich") << QList<double>{-10, 10} << -10.0 << 10.0;
        QTest::newRow("one hemisphere") << QList<double>{20, 30} << 20.0 << 30.0;
    }
    void effectiveRange()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, start);
        QFETCH(double, end);
        RkLongitudeList longitudes;
        for (double value : values)
            longitudes.append(RkLongitude(value));
        const RkRange<RkLongitude> range = longitudes.effectiveRange();
        QCOMPARE(range.minimum().decimalDegrees(), start);
        QCOMPARE(range.maximum().decimalDegrees(), end);
    }
};

RK_REGISTER_TEST(TestRkLatitudeLongitude)
#include "TestRkLatitudeLongitude.moc"
