#include <QTest>
#include <QtMath>

#include "RkAngle.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
using RkTestHelpers::near;
} // namespace

class TestRkAngle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalisation_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("degrees");
        QTest::newRow("370") << 370 << 10;
        QTest::newRow("360") << 360 << 0;
        QTest::newRow("720") << 720 << 0;
        QTest::newRow("-30") << -30 << 330;
        QTest::newRow("-360") << -360 << 0;
        QTest::newRow("-390") << -390 << 330;
        QTest::newRow("int min") << INT_MIN << 232;
        QTest::newRow("359") << 359 << 359;
    }
    void normalisation()
    {
        QFETCH(int, input);
        QFETCH(int, degrees);
        QCOMPARE(RkAngle(input).degrees(), degrees);
        RkAngle angle;
        angle.setDegrees(input);
        QCOMPARE(angle.degrees(), degrees);
    }

    void fromRadianRounding_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("expected");
        QTest::newRow("45") << 45.0 << 45;
        QTest::newRow("44.5") << 44.5 << 45;
        QTest::newRow("-44.5") << -44.5 << 315;
        QTest::newRow("44.4") << 44.4 << 44;
        QTest::newRow("-360") << -360.0 << 0;
        QTest::newRow("359.6") << 359.6 << 0;
    }
    void fromRadianRounding()
    {
        QFETCH(double, degrees);
        QFETCH(int, expected);
        QCOMPARE(RkAngle::fromRadian(qDegreesToRadians(degrees)).degrees(), expected);
    }

    void fromTransform_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("expected");
        QTest::newRow("identity") << 0.0 << 0;
        QTest::newRow("30") << 30.0 << 30;
        QTest::newRow("90") << 90.0 << 90;
        QTest::newRow("135") << 135.0 << 135;
        QTest::newRow("180") << 180.0 << 180;
        QTest::newRow("270") << 270.0 << 270;
        QTest::newRow("-10") << -10.0 << 350;
    }
    void fromTransform()
    {
        QFETCH(double, rotation);
        QFETCH(int, expected);
        // Translation and uniform scaling do not change the rotation.
        QTransform transform;
        transform.translate(40, -7).rotate(rotation).scale(3, 3);
        QCOMPARE(RkAngle::fromTransform(transform).degrees(), expected);
    }

    void conversions()
    {
        QCOMPARE(RkAngle(90).radian(), M_PI / 2);
        QCOMPARE(RkAngle(270).quaterTurns(), 3);
        QCOMPARE(RkAngle(89).quaterTurns(), 0);
        QCOMPARE(RkAngle(90).sinus(), 1.0);
        QCOMPARE(RkAngle(180).cosinus(), -1.0);
        QCOMPARE(RkAngle(22).octant(), 0);
        QCOMPARE(RkAngle(23).octant(), 1);
        QCOMPARE(RkAngle(338).octant(), 0);
        QCOMPARE(RkAngle(337).octant(), 7);
        QCOMPARE(RkAngle(-45).toString(), QString("315°"));
        QString debugText;
        QDebug(&debugText) << RkAngle(45);
        QCOMPARE(debugText.trimmed(), QString("45°"));
    }

    void arithmetic()
    {
        QCOMPARE(RkAngle(350) + RkAngle(20), RkAngle(10));
        QCOMPARE(RkAngle(10) - RkAngle(20), RkAngle(350));
        RkAngle angle(350);
        angle += RkAngle(20);
        QCOMPARE(angle.degrees(), 10);
        angle -= RkAngle(30);
        QCOMPARE(angle.degrees(), 340);
        QCOMPARE((-RkAngle(0)).degrees(), 0);
        QCOMPARE((-RkAngle(90)).degrees(), 270);
        QCOMPARE((RkAngle(90) * -4).degrees(), 0);
        QCOMPARE((RkAngle(359) * 6000000).degrees(), 120); // no overflow on the way
        QCOMPARE((RkAngle(90) * 0.5).degrees(), 45);
        QCOMPARE((RkAngle(45) * 0.5).degrees(), 23);
        QCOMPARE((RkAngle(90) / 4.0).degrees(), 23);
        QCOMPARE(RkAngle(30).mirroredX().degrees(), 330);
        QCOMPARE(RkAngle(30).mirroredY().degrees(), 150);
        QCOMPARE(RkAngle(30).reversed().degrees(), 210);
    }

    void alignment_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        QTest::newRow("half rounds down") << 45 << 90 << 0;
        QTest::newRow("above half") << 46 << 90 << 90;
        QTest::newRow("wraps to 0") << 350 << 90 << 0;
        QTest::newRow("step 1") << 37 << 1 << 37;
        QTest::newRow("step 0") << 37 << 0 << 37;
        QTest::newRow("odd step") << 8 << 15 << 15;
        QTest::newRow("odd step below") << 7 << 15 << 0;
        QTest::newRow("step 8 wraps") << 358 << 8 << 0;
        QTest::newRow("step 7 below half") << 358 << 7 << 357;
    }
    void alignment()
    {
        QFETCH(int, degrees);
        QFETCH(int, step);
        QFETCH(int, expected);
        QCOMPARE(RkAngle(degrees).alignedTo(step).degrees(), expected);
        RkAngle inPlace(degrees);
        inPlace.alignTo(step);
        QCOMPARE(inPlace.degrees(), expected);
    }

    void comparisons()
    {
        QVERIFY(RkAngle(359) > RkAngle(0));
        QVERIFY(RkAngle(-1) == RkAngle(359));
        QVERIFY(RkAngle(10).fuzzyCompare(RkAngle(11)));
        QVERIFY(!RkAngle(10).fuzzyCompare(RkAngle(12)));
        QVERIFY(!RkAngle(359).fuzzyCompare(RkAngle(0)));
        QVERIFY(!RkAngle(45).isInTiltedRange());
        QVERIFY(RkAngle(46).isInTiltedRange());
        QVERIFY(RkAngle(134).isInTiltedRange());
        QVERIFY(!RkAngle(135).isInTiltedRange());
        QVERIFY(RkAngle(314).isInTiltedRange());
        QVERIFY(!RkAngle(315).isInTiltedRange());
        QVERIFY(!RkAngle(0).isInRange(0, 90));
        QVERIFY(!RkAngle(90).isInRange(0, 90));
        QVERIFY(RkAngle(1).isInRange(0, 90));
        QVERIFY(RkAngle(180).isStraight() && !RkAngle(90).isStraight());
        QVERIFY(RkAngle(270).isOrthogonal() && !RkAngle(180).isOrthogonal());
        QVERIFY(RkAngle(270).isDividableBy90Degree() && !RkAngle(91).isDividableBy90Degree());
        QVERIFY(RkAngle(360).isNull() && RkAngle(1).isNotNull());
    }

    void rotatePoint_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("right to below") << 90 << QPointF(20, 10) << QPointF(10, 10) << QPointF(10, 20);
        // The origin turns like any other point.
        QTest::newRow("origin about (10,10)") << 90 << QPointF(0, 0) << QPointF(10, 10) << QPointF(20, 0);
        QTest::newRow("origin half turn") << 180 << QPointF(0, 0) << QPointF(5, 5) << QPointF(10, 10);
        QTest::newRow("origin about origin") << 90 << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("angle 0") << 0 << QPointF(3, 4) << QPointF(100, 100) << QPointF(3, 4);
        QTest::newRow("270") << 270 << QPointF(1, 0) << QPointF(0, 0) << QPointF(0, -1);
    }
    void rotatePoint()
    {
        QFETCH(int, degrees);
        QFETCH(QPointF, point);
        QFETCH(QPointF, centre);
        QFETCH(QPointF, expected);
        const RkAngle angle(degrees);
        const QPointF result = angle.rotatePoint(point, centre);
        QVERIFY2(near(result, expected), qPrintable(QString("%1,%2").arg(result.x()).arg(result.y())));
        // The same sense as the framework's rotation about that centre.
        QVERIFY(near(result, angle.createTransform(centre).map(point)));
    }

    void transforms()
    {
        QVERIFY(near(RkAngle(90).createTransform().map(QPointF(1, 0)), QPointF(0, 1)));
        const QPolygonF square(QRectF(0, 0, 2, 2));
        const QPolygonF turned = RkAngle(90).rotatePolygon(square, QPointF(1, 1));
        QCOMPARE(turned.size(), 5);
        QVERIFY(near(turned.at(0), QPointF(2, 0)));
        QVERIFY(near(turned.at(1), QPointF(2, 2)));
    }

    void rotateRect()
    {
        const QRectF rect(10, 20, 40, 20); // centre (30, 30)
        const QRectF quarter = RkAngle(90).rotateRect(rect);
        QVERIFY(near(quarter.topLeft(), QPointF(20, 10)));
        QVERIFY(near(QPointF(quarter.width(), quarter.height()), QPointF(20, 40)));

        const QRectF tilted = RkAngle(45).rotateRect(QRectF(0, 0, 2, 2));
        QCOMPARE(tilted.width(), 2 * std::sqrt(2.0));
        QVERIFY(near(tilted.center(), QPointF(1, 1)));

        const QPolygonF polygon = RkAngle(90).rotateRect2Polygon(rect);
        QCOMPARE(polygon.size(), 5);
        QVERIFY(near(polygon.at(0), QPointF(40, 10))); // the top left corner, turned
        QVERIFY(near(polygon.at(4), polygon.at(0)));

        // Moved so that its centre is the rectangle's centre turned about the given centre.
        const QRectF moved = RkAngle(90).rotateRect(rect, QPointF(0, 0));
        QVERIFY(near(moved.center(), QPointF(-30, 30)));
        QVERIFY(near(QPointF(moved.width(), moved.height()), QPointF(20, 40)));
        // A rectangle centred on the origin turned about another centre moves as well.
        const QRectF aroundOrigin = RkAngle(180).rotateRect(QRectF(-1, -1, 2, 2), QPointF(5, 0));
        QVERIFY(near(aroundOrigin.center(), QPointF(10, 0)));
    }

    void rotateSize()
    {
        QCOMPARE(RkAngle(90).rotateSize(QSize(3, 5)), QSize(5, 3));
        QCOMPARE(RkAngle(180).rotateSize(QSizeF(3, 5)), QSizeF(3, 5));
        QCOMPARE(RkAngle(270).rotateSize(QSizeF(3.5, 5)), QSizeF(5, 3.5));
        QTest::ignoreMessage(QtWarningMsg, " Winkel 30 ist ungültig");
        QCOMPARE(RkAngle(30).rotateSize(QSize(3, 5)), QSize(3, 5));
        QTest::ignoreMessage(QtWarningMsg, " Winkel 1 ist ungültig");
        QCOMPARE(RkAngle(1).rotateSize(QSizeF(3, 5)), QSizeF(3, 5));
    }
};

RK_REGISTER_TEST(TestRkAngle)
#include "TestRkAngle.moc"
