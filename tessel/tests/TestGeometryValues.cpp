#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/MutablePointF.h"
#include "geometry/MutableRect.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

using namespace tessel::geometry;
using namespace tesseltest;

class TestGeometryValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void orientation_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("expected");
        QTest::newRow("difference 0.10000002") << 1.1f << 1.0f << "LANDSCAPE";
        QTest::newRow("within 0.1") << 1.0f << 1.05f << "SQUARE";
        QTest::newRow("float 0.1 is above double 0.1") << 0.1f << 0.0f << "LANDSCAPE";
        QTest::newRow("portrait") << 3.0f << 5.0f << "PORTRAIT";
        QTest::newRow("NaN side") << float(NAN) << 5.0f << "PORTRAIT";
        QTest::newRow("equal") << 7.0f << 7.0f << "SQUARE";
    }
    void orientation()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, expected);
        QCOMPARE(q(toString(Size(width, height).getOrientation())), expected);
    }

    void sizeValues()
    {
        const Size size(4, 3);
        QCOMPARE(size.getTotalSize(), 12.0f);
        QCOMPARE(q(size.getCenter().toString()), QString("Offset(x=2.0, y=1.5)"));
        QVERIFY(Size(0, 7).isEmpty());
        QVERIFY(Size(-1, 0).isEmpty());
        QVERIFY(!Size(-1, 2).isEmpty());
        QVERIFY(!Size(-1, 2).isValid());
        QCOMPARE(Size(16777217, 1).getWidth(), 16777216.0f);
        QCOMPARE(q(Size(5.0f, 5.0f).minus(Size(7.0f, 1.0f)).toString()), QString("Size(width=-2.0, height=4.0)"));
        QCOMPARE(q(Size(1.0f, 2.0f).plus(Size(0.5f, 0.5f)).toString()), QString("Size(width=1.5, height=2.5)"));
        QCOMPARE(Size(2.0f, 9.0f).max(), 9.0f);
        QCOMPARE(Size(2.0f, 9.0f).min(), 2.0f);
        QVERIFY(std::isnan(Size(NAN, 9.0f).max()));
        QVERIFY(!std::signbit(Size(-0.0f, 0.0f).max()));
        QVERIFY(std::signbit(Size(0.0f, -0.0f).min()));
        QCOMPARE(q(Size(2.0f, 3.0f).toRect().toString()), QString("Rect(left=0.0, top=0.0, width=2.0, height=3.0)"));
        QVERIFY(Size::ZERO == Size(0, 0));
        // stored derived values take no part in equality
        QVERIFY(Size(4.0f, 3.0f, 99.0f, Offset(0, 0)) == Size(4, 3));
        QCOMPARE(Size(4.0f, 3.0f).hashCode(), mix(floatBits(4.0f), floatBits(3.0f)));
    }

    void rectValues()
    {
        const Rect r(10, 20, 30, 40);
        QCOMPARE(r.getRight(), 40.0f);
        QCOMPARE(r.getBottom(), 60.0f);
        QCOMPARE(r.getCenterX(), 25.0f);
        QCOMPARE(r.getCenterY(), 40.0f);
        QCOMPARE(r.getAspectRatio(), 0.75f);
        QCOMPARE(q(r.getOffset().toString()), QString("Offset(x=10.0, y=20.0)"));
        QCOMPARE(q(r.getSize().toString()), QString("Size(width=30.0, height=40.0)"));
        QCOMPARE(q(r.toString()), QString("Rect(left=10.0, top=20.0, width=30.0, height=40.0)"));
        QVERIFY(Rect(0, 0, 5, 0).isEmpty());
        QVERIFY(Rect(0, 0, 5, 0).isValid());
        QVERIFY(!Rect(0, 0, -5, 2).isValid());
        QVERIFY(!Rect(0, 0, -5, 2).isEmpty());
        QVERIFY(std::isinf(Rect(0, 0, 5, 0).getAspectRatio()));
        QVERIFY(Rect(0, 0, 1, 1) == Rect(-0.0f, 0, 1, 1));
        // equal values hash alike
        QCOMPARE(Rect(0, 0, 1, 1).hashCode(), Rect(-0.0f, 0, 1, 1).hashCode());
        QCOMPARE(Offset(-0.0f, 1).hashCode(), Offset(0.0f, 1).hashCode());
        const Rect withNaN(NAN, 0, 1, 1);
        QVERIFY(!(withNaN == Rect(NAN, 0, 1, 1)));
        QVERIFY(withNaN == withNaN);
        QVERIFY(Rect::ZERO == Rect(0, 0, 0, 0));
        const int32_t expected = mix(mix(mix(floatBits(10), floatBits(20)), floatBits(30)), floatBits(40));
        QCOMPARE(r.hashCode(), expected);
        QCOMPARE(Rect(NAN, 0, 0, 0).hashCode(), mix(mix(mix(0x7fc00000, 0), 0), 0));
        QVERIFY(r.toMutableRect() == MutableRect(10, 20, 30, 40));
    }

    void offsets()
    {
        QCOMPARE(q(Offset(1, 2).plus(Offset(3, 4)).toString()), QString("Offset(x=4.0, y=6.0)"));
        QCOMPARE(q(Offset(1.5f, -2.0f).toString()), QString("Offset(x=1.5, y=-2.0)"));
        QCOMPARE(q(Offset(1, 2).minus(Offset(3, 5)).toString()), QString("Offset(x=-2.0, y=-3.0)"));
        QCOMPARE(Offset(1, 2).hashCode(), mix(floatBits(1), floatBits(2)));
    }

    void mutableRect()
    {
        MutableRect r(0, 0, 10, 10);
        r.setRight(4);
        QCOMPARE(r.getWidth(), 4.0f);
        QCOMPARE(r.getLeft(), 0.0f);
        MutableRect s(0, 0, 10, 10);
        s.setBottom(-2);
        QCOMPARE(s.getHeight(), -2.0f);
        const MutableRect box(0, 0, 10, 10);
        QVERIFY(box.contains(MutablePointF(0, 0)));
        QVERIFY(box.contains(MutablePointF(10, 10)));
        QVERIFY(box.contains(MutablePointF(10, 0)));
        QVERIFY(!box.contains(MutablePointF(10.01f, 0)));
        QVERIFY(box.contains(10.5f, 5.0f, 0.5f));
        QVERIFY(!box.contains(10.6f, 5.0f, 0.5f));
        QCOMPARE(q(box.toString()), QString("MutableRect(left: 0.0, top: 0.0, width: 10.0, height: 10.0)"));
        QCOMPARE(MutableRect(1, 2, 3, 4).hashCode(),
                 mix(mix(mix(floatBits(2), floatBits(1)), floatBits(3)), floatBits(4)));
        MutableRect copy = box.copy();
        copy.setLeft(5);
        QCOMPARE(box.getLeft(), 0.0f);
        QVERIFY(box.toRect() == Rect(0, 0, 10, 10));
        MutablePointF point(1, 2);
        point.setX(3);
        QCOMPARE(q(point.toString()), QString("MutablePointF(x: 3.0, y: 2.0)"));
        QCOMPARE(point.hashCode(), mix(floatBits(3), floatBits(2)));
    }

    void overlaps()
    {
        const MutableRect a(0, 0, 10, 5);
        QVERIFY(a.horizontalOverlap(MutableRect(10, 50, 5, 5), 0));
        QVERIFY(!a.verticalOverlap(MutableRect(10, 50, 5, 5), 0));
        QVERIFY(!a.horizontalOverlap(MutableRect(10.5f, 0, 5, 5), 0));
        QVERIFY(a.horizontalOverlap(MutableRect(10.5f, 0, 5, 5), 0.5f));
        QVERIFY(MutableRect(10, 0, -10, 5).horizontalOverlap(MutableRect(-3, 0, 3, 1), 0));
        QVERIFY(!MutableRect(10, 0, -10, 5).horizontalOverlap(MutableRect(-3, 0, 2.5f, 1), 0));
        QVERIFY(!a.horizontalOverlap(MutableRect(NAN, 0, 5, 5), 100));
    }
};

RK_REGISTER_TEST(TestGeometryValues)
#include "TestGeometryValues.moc"
