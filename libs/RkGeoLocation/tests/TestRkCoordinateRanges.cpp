#include <QTest>

#include "RkLatitudeRange.h"
#include "RkLongitudeRange.h"
#include "RkTestRegistry.h"

namespace {
RkLongitudeRange longitudes(double west, double east)
{
    return RkLongitudeRange(RkLongitude(west), RkLongitude(east));
}
RkLatitudeRange latitudes(double south, double north)
{
    return RkLatitudeRange(RkLatitude(south), RkLatitude(north));
}
} // namespace

class TestRkCoordinateRanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void latitudeRangeGrowsFromUnset()
    {
        RkLatitudeRange range;
        QVERIFY(!range.isValid());
        range.expandTo(RkLatitude(50.0));
        range.expandTo(RkLatitude(48.0));
        QCOMPARE(range.south().decimalDegrees(), 48.0);
        QCOMPARE(range.north().decimalDegrees(), 50.0);
        QVERIFY(range.isValid());
        QVERIFY(!latitudes(60, 40).isValid());
        QVERIFY(!latitudes(-95, 40).isValid());
        QCOMPARE(range.height().decimalDegrees(), 2.0);
        QCOMPARE(RkLatitudeRange::spawn(RkLatitude(5.0), RkLatitude(-5.0)).south().decimalDegrees(), -5.0);
    }

    void dateLineContains_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("contained");
        QTest::newRow("175") << 175.0 << true;
        QTest::newRow("-175") << -175.0 << true;
        QTest::newRow("west end") << 170.0 << true;
        QTest::newRow("east end") << -170.0 << true;
        QTest::newRow("180") << 180.0 << true;
        QTest::newRow("-180") << -180.0 << true;
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("160") << 160.0 << false;
    }
    void dateLineContains()
    {
        QFETCH(double, value);
        QFETCH(bool, contained);
        const RkLongitudeRange range = longitudes(170, -170);
        QVERIFY(range.crossesDateLine());
        QCOMPARE(range.contains(RkLongitude(value)), contained);
    }

    void dateLineExpansion()
    {
        RkLongitudeRange range = longitudes(170, -170);
        range.expandTo(RkLongitude(160.0));
        QCOMPARE(range, longitudes(160, -170));
        range = longitudes(170, -170);
        range.expandTo(RkLongitude(-160.0));
        QCOMPARE(range, longitudes(170, -160));
        range = longitudes(170, -170);
        range.expandTo(RkLongitude(179.0));
        QCOMPARE(range, longitudes(170, -170));
        // A range that does not cross never starts to by growing.
        range = longitudes(170, 175);
        range.expandTo(RkLongitude(-175.0));
        QCOMPARE(range, longitudes(-175, 175));
    }

    void centres_data()
    {
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::addColumn<double>("centre");
        QTest::newRow("across") << 170.0 << -170.0 << 180.0;
        QTest::newRow("wide across") << 100.0 << -80.0 << -170.0;
        QTest::newRow("plain") << -10.0 << 30.0 << 10.0;
    }
    void centres()
    {
        QFETCH(double, west);
        QFETCH(double, east);
        QFETCH(double, centre);
        QCOMPARE(longitudes(west, east).center().decimalDegrees(), centre);
    }

    void widthAndHalf()
    {
        QCOMPARE(longitudes(170, -170).width().decimalDegrees(), -340.0);
        QCOMPARE(longitudes(170, -170).span(), 20.0);
        QVERIFY(longitudes(170, -170).coversNoMoreThanHalfOfTheEarth());
        QVERIFY(!longitudes(-90, 100).coversNoMoreThanHalfOfTheEarth());
        QVERIFY(longitudes(5, 5).coversNoMoreThanHalfOfTheEarth());
        QVERIFY(longitudes(170, -170).isValid());
        QVERIFY(!longitudes(-200, 0).isValid());
    }

    void spawn_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::newRow("across, in order") << 170.0 << -170.0 << 170.0 << -170.0;
        QTest::newRow("across, reversed") << -170.0 << 170.0 << 170.0 << -170.0;
        QTest::newRow("plain, reversed") << 10.0 << -10.0 << -10.0 << 10.0;
        QTest::newRow("half a turn: second is west") << 0.0 << 180.0 << 180.0 << 0.0;
    }
    void spawn()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, west);
        QFETCH(double, east);
        QCOMPARE(RkLongitudeRange::spawn(RkLongitude(a), RkLongitude(b)), longitudes(west, east));
    }

    void blowUp()
    {
        RkLatitudeRange polar = latitudes(89.5, 89.8);
        polar.blowUp(RkLatitude(1.0));
        QCOMPARE(polar, latitudes(88.5, 90));
        RkLongitudeRange wide = longitudes(-179.5, 179.0);
        wide.blowUp(RkLongitude(2.0));
        QCOMPARE(wide, longitudes(-180, 180));
    }

    void ordering()
    {
        QVERIFY(latitudes(10, 20) < latitudes(10, 30));
        QVERIFY(latitudes(10.0000001, 20) < latitudes(10, 30));
        QVERIFY(latitudes(10, 20) < latitudes(50, 40));
        QVERIFY(!(latitudes(50, 40) < latitudes(10, 20)));
    }

    void intersections()
    {
        QVERIFY(longitudes(170, -170).intersects(longitudes(-175, -100)));
        QVERIFY(longitudes(-20, 20).intersects(longitudes(170, -170)) == false);
        QVERIFY(longitudes(-100, -60).intersects(longitudes(170, -80)));
        QVERIFY(longitudes(170, -170).contains(longitudes(175, -175)));
        QVERIFY(!longitudes(170, -170).contains(longitudes(160, -175)));
    }

    void queryForm()
    {
        QUrlQuery query;
        latitudes(40, 60).writeTo(query);
        longitudes(-10, 30).writeTo(query);
        const auto items = query.queryItems();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0).first, QStringLiteral("latitude_max"));
        QCOMPARE(items.at(1).first, QStringLiteral("latitude_min"));
        QCOMPARE(items.at(2).first, QStringLiteral("longitude_max"));
        QCOMPARE(items.at(3).first, QStringLiteral("longitude_min"));
        QCOMPARE(RkLatitudeRange::parse(query), latitudes(40, 60));
        QCOMPARE(RkLongitudeRange::parse(query), longitudes(-10, 30));

        const RkLatitudeRange missing = RkLatitudeRange::parse(QUrlQuery());
        QVERIFY(!missing.isValid());
        QCOMPARE(missing.south().decimalDegrees(), 720.0);
        QCOMPARE(missing.north().decimalDegrees(), 720.0);
    }

    void texts()
    {
        QCOMPARE(longitudes(-10, 30).toString(false), QStringLiteral("W10.00000000 - E30.00000000"));
        QCOMPARE(latitudes(-5, 5).toString(false), QStringLiteral("S5.00000000 - N5.00000000"));
    }
};

RK_REGISTER_TEST(TestRkCoordinateRanges)
#include "TestRkCoordinateRanges.moc"
