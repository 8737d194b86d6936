#include <QTest>

#include "RkMapProjection.h"
#include "RkTestRegistry.h"

namespace {
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}
} // namespace

class TestRkMapProjection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalisedCoordinates()
    {
        QCOMPARE(RkMapProjection::latitudeToNormalized(0.0), 0.5);
        QVERIFY(near(RkMapProjection::normalizedToLatitude(0.0), 85.0511287798, 1e-9));
        QVERIFY(near(RkMapProjection::normalizedToLatitude(1.0), -85.0511287798, 1e-9));
        QCOMPARE(RkMapProjection::longitudeToNormalized(-180.0), 0.0);
        QCOMPARE(RkMapProjection::normalizedToLongitude(1.0), 180.0);
        QVERIFY(near(RkMapProjection::normalizedToLatitude(RkMapProjection::latitudeToNormalized(52.5)), 52.5, 1e-12));
    }

    void wideImage()
    {
        const RkMapProjection projection(RkGeoPositionRect::europeanUnion(), QSize(800, 600));
        const RkGeoPositionRect shown = projection.resultBoundingBox();
        QVERIFY(near(shown.west().decimalDegrees(), -11.163084, 1e-5));
        QVERIFY(near(shown.east().decimalDegrees(), 31.163084, 1e-5));
        QVERIFY(near(shown.south().decimalDegrees(), 40.0, 1e-12));
        QVERIFY(near(projection.scale(), 6804.30, 0.01));
        const RkGeoPosition corner = projection.convert(QPoint(0, 0));
        QVERIFY(near(corner.latitude().decimalDegrees(), 60.0, 1e-9));
        QVERIFY(near(corner.longitude().decimalDegrees(), -11.163084, 1e-5));
        QCOMPARE(projection.projectate(RkGeoPosition(40.0, 31.163084 + 1e-7)), QPointF(800, 600));
        QCOMPARE(projection.projectate(RkGeoPosition(60.0, -11.163084 + 1e-6)), QPointF(0, 0));
    }

    void tallImage()
    {
        const RkMapProjection projection(RkGeoPositionRect::europeanUnion(), QSize(400, 800));
        QCOMPARE(projection.scale(), 3600.0);
        const RkGeoPositionRect shown = projection.resultBoundingBox();
        QVERIFY(near(shown.south().decimalDegrees(), 19.2133, 1e-4));
        QVERIFY(near(shown.north().decimalDegrees(), 70.0519, 1e-4));
        QCOMPARE(shown.west().decimalDegrees(), -10.0);
        // Truncated toward zero: the middle of Europe's span lies on a whole pixel column.
        const QPointF middle = projection.projectate(RkGeoPosition(45.0, 10.0));
        QCOMPARE(middle.x(), 200.0);
        // A pixel is a tenth of a degree wide here: 12.9 pixels give 12, -0.5 gives 0.
        QCOMPARE(projection.projectate(RkGeoPosition(45.0, -8.71)).x(), 12.0);
        QCOMPARE(projection.projectate(RkGeoPosition(45.0, -10.05)).x(), 0.0);
    }

    void acrossTheDateLine()
    {
        const RkGeoPositionRect pacific(RkLatitudeRange(RkLatitude(-50.0), RkLatitude(-30.0)),
                                        RkLongitudeRange(RkLongitude(170.0), RkLongitude(-170.0)));
        const RkMapProjection projection(pacific, QSize(400, 400));
        const RkGeoPositionRect shown = projection.resultBoundingBox();
        QVERIFY(near(shown.west().decimalDegrees(), 166.7825, 1e-4));
        QVERIFY(near(shown.east().decimalDegrees(), -166.7825, 1e-4));
        QVERIFY(shown.longitudeRange().crossesDateLine());
        const QPointF dateLine = projection.projectate(RkGeoPosition(-40.0, 180.0));
        QVERIFY(near(dateLine.x(), 200.0, 1.0));
    }

    void epsilon()
    {
        const RkGeoPosition a(50.0, 8.0), b(50.00001, 8.0);
        QVERIFY(RkMapProjection::epsilonEqual(a, b, 0.0001));
        QVERIFY(!RkMapProjection::epsilonEqual(a, b, 0.000001));
    }
};

RK_REGISTER_TEST(TestRkMapProjection)
#include "TestRkMapProjection.moc"
