#include <QDomDocument>
#include <QSet>
#include <QTest>
#include <cmath>

#include "RkGeoPosition.h"
#include "RkGeoPositionSamples.h"
#include "RkTestRegistry.h"

namespace {
// The great-circle distance by Vincenty's formula for the sphere, in long
// double: a second way to the same number, well conditioned for every pair.
double referenceDistance(double lat1, double lon1, double lat2, double lon2, long double radius)
{
    const long double toRadians = 3.14159265358979323846264338327950288L / 180.0L;
    const long double phi1 = lat1 * toRadians;
    const long double phi2 = lat2 * toRadians;
    const long double deltaLambda = (lon2 - lon1) * toRadians;
    const long double a = std::cos(phi2) * std::sin(deltaLambda);
    const long double b = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    const long double c = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    return double(radius * std::atan2(std::sqrt(a * a + b * b), c));
}
} // namespace

class TestRkGeoPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validity_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("valid");
        QTest::newRow("origin") << 0.0 << 0.0 << false;
        QTest::newRow("next to origin") << 0.0 << 0.0000001 << true;
        QTest::newRow("latitude 100") << 100.0 << 10.0 << true;
        QTest::newRow("unset") << 720.0 << 720.0 << false;
        QTest::newRow("from a file without attributes") << -720.0 << -720.0 << false;
    }
    void validity()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, valid);
        QCOMPARE(RkGeoPosition(latitude, longitude).isValid(), valid);
        QVERIFY(!RkGeoPosition().isValid());
        QVERIFY(!RkGeoPosition::null().isValid());
    }

    void letters()
    {
        const RkGeoPosition position(53.5, 'S', 8.5, 'e');
        QCOMPARE(position.latitude().decimalDegrees(), -53.5);
        QCOMPARE(position.longitude().decimalDegrees(), -8.5);
        const RkGeoPosition north(53.5, 'N', 8.5, 'E');
        QCOMPARE(north.latitude().decimalDegrees(), 53.5);
        QCOMPARE(north.longitude().decimalDegrees(), 8.5);
    }

    void cityDistances_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("roughKm");
        QTest::newRow("Berlin-Munich") << 52.5200 << 13.4050 << 48.1351 << 11.5820 << 504.0;
        QTest::newRow("Paris-London") << 48.8566 << 2.3522 << 51.5074 << -0.1278 << 344.0;
        QTest::newRow("Bremen-Passau") << 53.0792962 << 8.806422 << 48.5667364 << 13.4319466 << 597.41;
        QTest::newRow("New York-Sydney") << 40.73061 << -73.935242 << -33.865143 << 151.2099 << 15980.0;
        QTest::newRow("across the date line") << 0.0 << 179.0 << 0.0 << -179.0 << 222.35;
        QTest::newRow("over Greenwich") << 0.0 << 1.0 << 0.0 << -1.0 << 222.35;
    }
    void cityDistances()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, roughKm);
        const double distance = RkGeoPosition(lat1, lon1).distance(RkGeoPosition(lat2, lon2));
        const double reference = referenceDistance(lat1, lon1, lat2, lon2, 6370.0L);
        QVERIFY2(std::fabs(distance - reference) <= reference * 0.001,
                 qPrintable(QStringLiteral("%1 against %2").arg(distance).arg(reference)));
        // The commonly quoted figures, to within one percent.
        QVERIFY2(std::fabs(distance - roughKm) <= roughKm * 0.01, qPrintable(QString::number(distance)));
        QCOMPARE(RkGeoPosition(lat2, lon2).distance(RkGeoPosition(lat1, lon1)), distance);
    }

    void distanceToInvalid()
    {
        QCOMPARE(RkGeoPosition(50.0, 8.0).distance(RkGeoPosition()), 6370000.0);
        QCOMPARE(RkGeoPosition::null().distance(RkGeoPosition(50.0, 8.0)), 6370000.0);
    }

    void moves()
    {
        const RkGeoPosition start(10.0, 20.0);
        QCOMPARE(start.moveNorthBy(1.852).latitude().decimalDegrees(), 10.0 + 1.0 / 60.0);
        QCOMPARE(start.moveNorthBy(0.0).latitude().decimalDegrees(), 10.0);
        QCOMPARE(RkGeoPosition(0.0, 20.0).moveEastBy(111.1774733520461).longitude().decimalDegrees(), 21.0);
        // At 60 degrees a degree of longitude is about half as long.
        QVERIFY(std::fabs(RkGeoPosition(60.0, 20.0).longitudeDeviation(111.1774733520461) - 2.0) < 1e-6);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("blanks") << QStringLiteral("   53.1    8.2  ") << true << 53.1 << 8.2;
        QTest::newRow("tab") << QStringLiteral("-41.28646\t174.772996908") << true << -41.28646 << 174.772996908;
        QTest::newRow("letters") << QStringLiteral("S33.865143 W73.935242") << true << -33.865143 << -73.935242;
        QTest::newRow("comma") << QStringLiteral("53.1,8.2") << false << 720.0 << 720.0;
        QTest::newRow("one number") << QStringLiteral("53.1") << false << 720.0 << 720.0;
        QTest::newRow("three numbers") << QStringLiteral("53.1 8.2 4") << false << 720.0 << 720.0;
        QTest::newRow("bad latitude") << QStringLiteral("x 8.2") << false << 720.0 << 720.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const RkGeoPosition position = RkGeoPosition::parse(text);
        QCOMPARE(position.isValid(), valid);
        QCOMPARE(position.latitude().decimalDegrees(), latitude);
        QCOMPARE(position.longitude().decimalDegrees(), longitude);
    }

    void textForms()
    {
        QCOMPARE(RkGeoPosition(-33.865143, 151.2099).toString(false), QStringLiteral("S33.86514300; E151.20990000"));
        QCOMPARE(RkGeoPosition(53.0792962, 8.806422).toString(true),
                 QStringLiteral("53° 4′ 45.4663″ Nord<br>8° 48′ 23.1192″ Ost"));
        QCOMPARE(RkGeoPosition(720.0, 8.0).toString(true), QStringLiteral("; E8.00000000"));
        const RkGeoPosition read = RkGeoPosition::fromString(QStringLiteral("53,4,45.46N; 8,48,23.12E"));
        QVERIFY(std::fabs(read.latitude().decimalDegrees() - (53 + 4 / 60.0 + 45.46 / 3600)) < 1e-9);
        QVERIFY(std::fabs(read.longitude().decimalDegrees() - (8 + 48 / 60.0 + 23.12 / 3600)) < 1e-9);
        QVERIFY(!RkGeoPosition::fromString(QStringLiteral("53,4,45.46N")).isValid());
        QVERIFY(!RkGeoPosition::fromString(RkGeoPosition(53.0, 8.0).toString(true)).isValid());
    }

    void xmlForm()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("place"));
        RkGeoPosition(-41.28646, 174.772996908).writeToXml(element);
        QCOMPARE(RkGeoPosition::fromXml(element), RkGeoPosition(-41.28646, 174.772996908));

        QDomElement untouched = document.createElement(QStringLiteral("place"));
        RkGeoPosition::null().writeToXml(untouched);
        QVERIFY(untouched.attributes().isEmpty());

        const RkGeoPosition missing = RkGeoPosition::fromXml(document.createElement(QStringLiteral("x")));
        QCOMPARE(missing.latitude().decimalDegrees(), -720.0);
        QCOMPARE(missing.longitude().decimalDegrees(), -720.0);
        QVERIFY(!missing.isValid());

        QDomElement prefixed = document.createElement(QStringLiteral("pin"));
        prefixed.setAttribute(QStringLiteral("geo_latitude"), QStringLiteral("12.5"));
        prefixed.setAttribute(QStringLiteral("geo_longitude"), QStringLiteral("-3.25"));
        QCOMPARE(RkGeoPosition::fromXml(prefixed, QStringLiteral("geo_")), RkGeoPosition(12.5, -3.25));

        QDomElement unreadable = document.createElement(QStringLiteral("pin"));
        unreadable.setAttribute(QStringLiteral("latitude"), QStringLiteral("north"));
        unreadable.setAttribute(QStringLiteral("longitude"), QStringLiteral("east"));
        QVERIFY(!RkGeoPosition::fromXml(unreadable).isValid());
    }

    void queryForm()
    {
        QUrlQuery query;
        RkGeoPosition(53.5, -8.25).writeTo(query);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("latitude"));
        QCOMPARE(query.queryItemValue(QStringLiteral("longitude")), QStringLiteral("-8.2500000000000000"));
    }

    void copiesShareUntilWritten()
    {
        RkGeoPosition original(10.0, 20.0);
        RkGeoPosition copy = original;
        copy.setLatitude(RkLatitude(11.0));
        QCOMPARE(original.latitude().decimalDegrees(), 10.0);
        QCOMPARE(copy.latitude().decimalDegrees(), 11.0);
        RkGeoPosition polar(95.0, 20.0);
        RkGeoPosition kept = polar;
        polar.catchLatitude();
        QCOMPARE(polar.latitude().decimalDegrees(), 89.99);
        QCOMPARE(kept.latitude().decimalDegrees(), 95.0);
    }

    void arithmeticAndOrder()
    {
        RkGeoPosition sum(10.0, 20.0);
        sum += RkGeoPosition(20.0, 40.0);
        QCOMPARE(sum / 2.0, RkGeoPosition(15.0, 30.0));
        const RkGeoPosition byZero = sum / 0.0;
        QCOMPARE(byZero.latitude().decimalDegrees(), 720.0);
        QVERIFY(RkGeoPosition(10.0, 5.0) < RkGeoPosition(10.0000001, 6.0));
        QVERIFY(RkGeoPosition(9.0, 50.0) < RkGeoPosition(10.0, 6.0));
        QVERIFY(RkGeoPosition(10.0, 190.0).normalized() == RkGeoPosition(10.0, -170.0));
        QSet<RkGeoPosition> set{RkGeoPosition(1.0, 2.0), RkGeoPosition(1.0, 2.0), RkGeoPosition(2.0, 1.0)};
        QCOMPARE(set.size(), 2);
        QVERIFY(RkGeoPosition(1.0, 170.0).isWestOf(RkGeoPosition(1.0, -170.0)));
    }

    void samples()
    {
        RkGeoPositionSamples* samples = RkGeoPositionSamples::instance();
        QCOMPARE(samples->name(GEO_SAMPLE_BREMEN), QStringLiteral("Bremen"));
        QCOMPARE(samples->position(GEO_SAMPLE_PASSAU), RkGeoPosition(48.5667364, 13.4319466));
        QCOMPARE(samples->latitude(GEO_SAMPLE_WELLINGTON).decimalDegrees(), -41.28646);
        QCOMPARE(samples->name(GEO_SAMPLE_GREENWICH), QStringLiteral("Greenich"));
        QVERIFY(samples->position(GEO_SAMPLE_REYKJAVIK).isValid());
        QVERIFY(samples->name(RkGeoPositionSamplesEnum(13)).isNull());
        QVERIFY(!samples->position(RkGeoPositionSamplesEnum(13)).isValid());
        QCOMPARE(samples->position(RkGeoPositionSamplesEnum(13)).latitude().decimalDegrees(), 720.0);
    }
};

RK_REGISTER_TEST(TestRkGeoPosition)
#include "TestRkGeoPosition.moc"
