#include <QTest>

#include "RkGeoPositionRect.h"
#include "RkTestRegistry.h"

namespace {
RkGeoPositionRect rect(double south, double north, double west, double east)
{
    return RkGeoPositionRect(RkLatitudeRange(RkLatitude(south), RkLatitude(north)),
                             RkLongitudeRange(RkLongitude(west), RkLongitude(east)));
}
} // namespace

class TestRkGeoPositionRect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultAndEurope()
    {
        const RkGeoPositionRect unset;
        QVERIFY(!unset.isValid());
        QVERIFY(!unset.isNull());
        QVERIFY(!unset.isDefault());
        QVERIFY(RkGeoPositionRect::europeanUnion().isDefault());
        QVERIFY(rect(0, 0, 0, 0).isNull());
        QCOMPARE(RkGeoPositionRect::europeanUnion().toString(false),
                 QStringLiteral("N40.00000000 - N60.00000000 ; W10.00000000 - E30.00000000"));
    }

    void corners()
    {
        const RkGeoPositionRect box(RkGeoPosition(50.0, 8.0), RkGeoPosition(52.0, 10.0));
        QVERIFY(box.contains(RkGeoPosition(51.0, 9.0)));
        QVERIFY(!box.contains(RkGeoPosition(53.0, 9.0)));
        QVERIFY(box.contains(RkGeoPosition(52.0000005, 10.0)));
        const RkGeoPositionRect swapped(RkGeoPosition(52.0, 10.0), RkGeoPosition(50.0, 8.0));
        QCOMPARE(swapped.south().decimalDegrees(), 52.0);
        QVERIFY(!swapped.isValid());
        QCOMPARE(RkGeoPositionRect::spawn(RkGeoPosition(52.0, 10.0), RkGeoPosition(50.0, 8.0)), box);
        QCOMPARE(box.northWest(), RkGeoPosition(52.0, 8.0));
        QCOMPARE(box.southEast(), RkGeoPosition(50.0, 10.0));
        QVERIFY(box.contains(rect(50.5, 51.5, 8.5, 9.5)));
        QVERIFY(!box.contains(rect(50.5, 52.5, 8.5, 9.5)));
    }

    void acrossTheDateLine()
    {
        const RkGeoPositionRect pacific = rect(-10, 10, 170, -170);
        QVERIFY(pacific.isValid());
        QVERIFY(pacific.contains(RkGeoPosition(1.0, 180.0)));
        QVERIFY(!pacific.contains(RkGeoPosition(1.0, 0.0)));
        QCOMPARE(pacific.center().longitude().decimalDegrees(), 180.0);
        QCOMPARE(pacific.center().latitude().decimalDegrees(), 0.0);
    }

    // A narrow strip over the date line is as small as it looks; counting it
    // by its plain east - west difference made it span nearly the whole globe.
    void maxExtension_data()
    {
        QTest::addColumn<double>("south");
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::addColumn<double>("extension");
        QTest::newRow("Europe") << 40.0 << 60.0 << -10.0 << 30.0 << 40.0;
        QTest::newRow("tall") << -30.0 << 30.0 << 0.0 << 10.0 << 60.0;
        QTest::newRow("strip across the date line") << 0.0 << 2.0 << 175.0 << -175.0 << 10.0;
        QTest::newRow("tiny across the date line") << 0.0 << 0.5 << 179.8 << -179.9 << 0.5;
    }
    void maxExtension()
    {
        QFETCH(double, south);
        QFETCH(double, north);
        QFETCH(double, west);
        QFETCH(double, east);
        QFETCH(double, extension);
        QCOMPARE(rect(south, north, west, east).maxExtension().decimalDegrees(), extension);
    }

    void reasonableSizeAcrossTheDateLine()
    {
        const RkGeoPositionRect tiny = rect(0, 0.5, 179.8, -179.9);
        QVERIFY(tiny.isVerySmall());
        const RkGeoPositionRect map = tiny.toReasonableSize();
        QCOMPARE(map.north().decimalDegrees(), 1.5);
        QCOMPARE(map.west().decimalDegrees(), 178.8);
        QCOMPARE(rect(0, 2, 175, -175).withPadding(10).south().decimalDegrees(), -1.0);
    }

    void sizes()
    {
        QVERIFY(!RkGeoPositionRect::europeanUnion().isVerySmall());
        const RkGeoPositionRect small = rect(50, 50.5, 8, 8.5);
        QVERIFY(small.isVerySmall());
        QCOMPARE(small.toReasonableSize(), rect(49, 51.5, 7, 9.5));
        QCOMPARE(RkGeoPositionRect::europeanUnion().estimatedSize(), 800.0);
        QCOMPARE(rect(0, 1, 170, -170).estimatedSize(), -340.0);
    }

    void padding()
    {
        QCOMPARE(RkGeoPositionRect::europeanUnion().withPadding(10), rect(36, 64, -14, 34));
        QCOMPARE(rect(50, 50, 8, 8).withPadding(10), rect(49.9, 50.1, 7.9, 8.1));
        QCOMPARE(RkGeoPositionRect::europeanUnion().withPadding(0), RkGeoPositionRect::europeanUnion());
        QVERIFY(!RkGeoPositionRect().withPadding(10).isValid());
        QCOMPARE(rect(88, 89, 0, 1).blownUp(5), rect(83, 90, -5, 6));
    }

    void expansion()
    {
        RkGeoPositionRect box;
        box.expandTo(RkGeoPosition());
        box.expandTo(RkGeoPosition::null());
        QVERIFY(!box.isValid());
        box.expandTo(RkGeoPosition(50.0, 8.0));
        QCOMPARE(box, rect(50, 50, 8, 8));
        box.expandTo(RkGeoPosition(48.0, 12.0));
        QCOMPARE(box, rect(48, 50, 8, 12));
        box.expandTo(RkGeoPositionRect());
        QCOMPARE(box, rect(48, 50, 8, 12));
        QCOMPARE(box + rect(10, 20, -5, 0), rect(10, 50, -5, 12));
        // A box grown from points only never crosses the date line.
        RkGeoPositionRect wide;
        wide.expandTo(RkGeoPosition(1.0, 179.0));
        wide.expandTo(RkGeoPosition(1.5, -179.0));
        QCOMPARE(wide.west().decimalDegrees(), -179.0);
        QCOMPARE(wide.east().decimalDegrees(), 179.0);
    }

    void queryRoundTrip()
    {
        QUrlQuery query;
        RkGeoPositionRect::europeanUnion().writeTo(query);
        QStringList keys;
        for (const auto& item : query.queryItems())
            keys << item.first;
        QCOMPARE(keys, (QStringList{"latitude_max", "latitude_min", "longitude_max", "longitude_min"}));
        QCOMPARE(RkGeoPositionRect::parse(query), RkGeoPositionRect::europeanUnion());
        const RkGeoPositionRect missing = RkGeoPositionRect::parse(QUrlQuery());
        QVERIFY(!missing.isValid());
        QCOMPARE(missing.east().decimalDegrees(), 720.0);
    }
};

RK_REGISTER_TEST(TestRkGeoPositionRect)
#include "TestRkGeoPositionRect.moc"
