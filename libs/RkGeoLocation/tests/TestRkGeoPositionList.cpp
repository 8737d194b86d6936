#include <QTest>

#include "RkGeoPositionList.h"
#include "RkTestRegistry.h"

class TestRkGeoPositionList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void averages()
    {
        QCOMPARE(RkGeoPositionList({RkGeoPosition(10.0, 20.0), RkGeoPosition(20.0, 40.0)}).average(),
                 RkGeoPosition(15.0, 30.0));
        const RkGeoPosition empty = RkGeoPositionList().average();
        QCOMPARE(empty.latitude().decimalDegrees(), 720.0);
        QCOMPARE(empty.longitude().decimalDegrees(), 720.0);
    }

    void boundingBoxes()
    {
        const RkGeoPositionRect box =
            RkGeoPositionList({RkGeoPosition(50.0, 8.0), RkGeoPosition(), RkGeoPosition(52.0, 10.0)}).boundingBox();
        QCOMPARE(box.south().decimalDegrees(), 50.0);
        QCOMPARE(box.north().decimalDegrees(), 52.0);
        QCOMPARE(box.west().decimalDegrees(), 8.0);
        QCOMPARE(box.east().decimalDegrees(), 10.0);
        const RkGeoPositionRect single = RkGeoPositionList({RkGeoPosition(50.0, 8.0)}).boundingBox();
        QCOMPARE(single.south().decimalDegrees(), 50.0);
        QCOMPARE(single.north().decimalDegrees(), 50.0);
        QCOMPARE(single.east().decimalDegrees(), 8.0);
        QVERIFY(!RkGeoPositionList({RkGeoPosition::null()}).boundingBox().isValid());
        QCOMPARE(RkGeoPositionList({RkGeoPosition(50.0, 8.0), RkGeoPosition(52.0, 10.0)}).center(),
                 RkGeoPosition(51.0, 9.0));
    }

    void coordinateLists()
    {
        const RkGeoPositionList list{RkGeoPosition(1.0, 2.0), RkGeoPosition(3.0, 4.0)};
        QCOMPARE(list.latitudes().at(1).decimalDegrees(), 3.0);
        QCOMPARE(list.longitudes().at(0).decimalDegrees(), 2.0);
    }

    void painterPath()
    {
        QVERIFY(RkGeoPositionList().toPainterPath().isEmpty());
        const QPainterPath one = RkGeoPositionList({RkGeoPosition(50.0, 8.0)}).toPainterPath();
        QCOMPARE(one.elementCount(), 1);
        QCOMPARE(one.currentPosition(), QPointF(8.0, 50.0));
        const QPainterPath two =
            RkGeoPositionList({RkGeoPosition(50.0, 8.0), RkGeoPosition(51.0, 9.0)}).toPainterPath();
        QCOMPARE(two.elementCount(), 2);
        QVERIFY(two.elementAt(1).isLineTo());
        QCOMPARE(QPointF(two.elementAt(1)), QPointF(9.0, 51.0));
    }

    void strays()
    {
        const RkGeoPosition sydney(-33.0, 151.0);
        const RkGeoPositionList photos{RkGeoPosition(50.0, 8.0),  RkGeoPosition(50.1, 8.1), RkGeoPosition(49.9, 7.9),
                                       RkGeoPosition(50.05, 7.95), sydney,                  RkGeoPosition(49.95, 8.05)};
        const RkGeoPositionList kept = photos.filterStrayPositions(1.2, false, 3);
        QCOMPARE(kept.size(), 5);
        QVERIFY(!kept.contains(sydney));
        QCOMPARE(kept.first(), photos.first());
        QCOMPARE(photos.filterStrayPositions(1.2, true, 3), RkGeoPositionList({sydney}));

        const RkGeoPositionList two{RkGeoPosition(50.0, 8.0), sydney};
        QCOMPARE(two.filterStrayPositions(1.2, false, 3), two);

        // Invalid positions are 6370000 km from everything: they stay among the kept.
        RkGeoPositionList withInvalid = photos;
        withInvalid.append(RkGeoPosition());
        QVERIFY(withInvalid.filterStrayPositions(1.2, false, 3).contains(RkGeoPosition()));
        QVERIFY(!withInvalid.filterStrayPositions(1.2, true, 3).contains(RkGeoPosition()));
    }
};

RK_REGISTER_TEST(TestRkGeoPositionList)
#include "TestRkGeoPositionList.moc"
