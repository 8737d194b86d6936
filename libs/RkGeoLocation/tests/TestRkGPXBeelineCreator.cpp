#include <QTest>

#include "RkGPXBeelineCreator.h"
#include "RkTestRegistry.h"

class TestRkGPXBeelineCreator : public QObject
{
    Q_OBJECT

    static void neighboursCloserThan(const RkGeoPositionList& points, double km)
    {
        for (qsizetype i = 1; i < points.size(); ++i)
            QVERIFY2(points.at(i - 1).distance(points.at(i)) < km,
                     qPrintable(QString::number(points.at(i - 1).distance(points.at(i)))));
    }

private Q_SLOTS:
    void shortAndMeridianLines()
    {
        QCOMPARE(RkGPXBeelineCreator(RkGeoPosition(50.0, 8.0), RkGeoPosition(51.0, 9.0)).createPoints().size(), 2);
        QCOMPARE(RkGPXBeelineCreator(RkGeoPosition(-40.0, 8.0), RkGeoPosition(60.0, 8.0)).createPoints().size(), 2);
    }

    void equator()
    {
        const RkGeoPositionList middle =
            RkGPXBeelineCreator(RkGeoPosition(0.0, 10.0), RkGeoPosition(0.0, 12.7)).createIntermediatePoints();
        QCOMPARE(middle.size(), 1);
        QVERIFY(qAbs(middle.first().latitude().decimalDegrees()) < 0.01);
        QVERIFY(qAbs(middle.first().longitude().decimalDegrees() - 11.35) < 1e-9);
    }

    void acrossTheDateLine()
    {
        const RkGeoPositionList middle =
            RkGPXBeelineCreator(RkGeoPosition(50.0, 170.0), RkGeoPosition(50.0, -170.0)).createIntermediatePoints();
        QCOMPARE(middle.size(), 7);
        for (const RkGeoPosition& p : middle)
            QVERIFY(qAbs(p.longitude().decimalDegrees()) > 165.0);
        // North of the parallel, as a great circle runs.
        QVERIFY(middle.at(3).latitude().decimalDegrees() > 50.4);
    }

    // Near a pole the best point of the centre meridian lies beyond the search
    // bound of 80°: the line then follows the great circle instead of piling
    // up points on the bound.
    void nearAPole_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("eastLongitude");
        QTest::newRow("85N, 0 to 90E") << 85.0 << 90.0;
        QTest::newRow("88S, 0 to 120E") << -88.0 << 120.0;
    }
    void nearAPole()
    {
        QFETCH(double, latitude);
        QFETCH(double, eastLongitude);
        const RkGPXBeelineCreator creator(RkGeoPosition(latitude, 0.0), RkGeoPosition(latitude, eastLongitude));
        const RkGeoPositionList points = creator.createPoints();
        QVERIFY2(points.size() < 20, qPrintable(QString::number(points.size())));
        neighboursCloserThan(points, 200.0);
        for (const RkGeoPosition& p : points)
            QVERIFY(qAbs(p.latitude().decimalDegrees()) >= qAbs(latitude) - 1e-9);
    }

    void track()
    {
        const RkGPXTrack line =
            RkGPXBeelineCreator(RkGeoPosition(52.52, 13.40), RkGeoPosition(40.71, -74.0)).createBeeline("Berlin - NY");
        QCOMPARE(line.name(), QStringLiteral("Berlin - NY"));
        QCOMPARE(line.description(), QStringLiteral("Fluglinie"));
        QCOMPARE(line.shape(), GPX_SHAPE_LINESTRING);
        QCOMPARE(line.segments().size(), 1);
        QVERIFY(line.countPoints() > 30);
        neighboursCloserThan(line.allPoints(), 200.0);
        for (const RkGPXTrackPoint& point : line.segments().first().trackPoints()) {
            QCOMPARE(point.elevation(), 0);
            QVERIFY(point.timeStamp().isValid());
        }
    }
};

RK_REGISTER_TEST(TestRkGPXBeelineCreator)
#include "TestRkGPXBeelineCreator.moc"
