#include <QTest>

#include "RkRotatedRect.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9 && qAbs(a.width() - b.width()) < 1e-9
        && qAbs(a.height() - b.height()) < 1e-9;
}
} // namespace

class TestRkRotatedRect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const RkRotatedRect rect;
        QVERIFY(!rect.isValid());
        QVERIFY(!RkRotatedRect::hasExtension(rect.size()));
        QVERIFY(rect.isPoint());
        QCOMPARE(rect.boundingRect(), QRectF());
    }

    void boundingRect()
    {
        QCOMPARE(RkRotatedRect(QRectF(0, 0, 100, 50), RkAngle(180)).boundingRect(), QRectF(0, 0, 100, 50));
        QVERIFY(near(RkRotatedRect(QRectF(0, 0, 100, 50), RkAngle(90)).boundingRect(), QRectF(25, -25, 50, 100)));
    }

    void normalizeRoundTrip_data()
    {
        QTest::addColumn<int>("angle");
        QTest::newRow("0") << 0;
        QTest::newRow("45") << 45;
        QTest::newRow("46") << 46;
        QTest::newRow("90") << 90;
        QTest::newRow("270") << 270;
    }
    void normalizeRoundTrip()
    {
        QFETCH(int, angle);
        const RkRotatedRect original(QRectF(300, 400, 1500, 500), RkAngle(angle));
        RkRotatedRect rect = original;
        rect.normalize(QSizeF(3000, 2000));
        rect.denormalize(QSizeF(3000, 2000));
        QVERIFY(near(rect.rectF(), original.rectF()));
    }

    void tiltedRectanglesMeasureAgainstTheOtherSide()
    {
        RkRotatedRect straight(QRectF(300, 400, 1500, 500), RkAngle(45));
        straight.normalize(QSizeF(3000, 2000));
        QVERIFY(near(straight.rectF(), QRectF(0.1, 0.2, 0.5, 0.25)));
        RkRotatedRect tilted(QRectF(300, 400, 1500, 500), RkAngle(46));
        tilted.normalize(QSizeF(3000, 2000));
        QCOMPARE(tilted.rectF().width(), 0.75);
        QCOMPARE(tilted.rectF().height(), 500.0 / 3000);
        QCOMPARE(tilted.rectF().center(), QPointF(1050.0 / 3000, 650.0 / 2000));
    }

    void normalizeIgnoresEmptyPages_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::newRow("zero") << QSizeF(0, 0);
        QTest::newRow("negative") << QSizeF(-10, 100);
        QTest::newRow("one side zero") << QSizeF(0, 100);
    }
    void normalizeIgnoresEmptyPages()
    {
        QFETCH(QSizeF, page);
        RkRotatedRect rect(QRectF(10, 20, 30, 40));
        rect.normalize(page);
        QCOMPARE(rect.rectF(), QRectF(10, 20, 30, 40));
    }

    void xml()
    {
        QDomDocument document;
        const QDomElement flat = parse(document, QStringLiteral("<area left='10' top='20' width='0' height='5' rotation='30'/>"));
        QCOMPARE(RkRotatedRect::fromXml(flat.attributes()), RkRotatedRect());
        QDomDocument second;
        const QDomElement turned = parse(second, QStringLiteral("<area left='10' top='20' width='30' height='5' rotation='-90'/>"));
        const RkRotatedRect read = RkRotatedRect::fromXml(turned.attributes());
        QCOMPARE(read.rotationCW().degrees(), 270);
        QCOMPARE(read.rectF(), QRectF(10, 20, 30, 5));
        QDomDocument out;
        QDomElement element = out.createElement(QStringLiteral("area"));
        read.toXml(element);
        QCOMPARE(RkRotatedRect::fromXml(element.attributes()), read);
    }

    void mirror_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<int>("angle");
        QTest::newRow("x") << int(MIRROR_X) << QRectF(0.1, 0.4, 0.3, 0.4) << 330;
        QTest::newRow("both") << int(MIRROR_BOTH) << QRectF(0.6, 0.4, 0.3, 0.4) << 30;
        QTest::newRow("tilt") << int(MIRROR_TILT) << QRectF(0.1, 0.2, 0.4, 0.3) << 30;
        QTest::newRow("none") << int(MIRROR_NONE) << QRectF(0.1, 0.2, 0.3, 0.4) << 30;
    }
    void mirror()
    {
        QFETCH(int, rule);
        QFETCH(QRectF, expected);
        const RkRotatedRect mirrored(RkRotatedRect(QRectF(0.1, 0.2, 0.3, 0.4), RkAngle(30)),
                                     RkMirrorRule(RkMirrorRuleEnum(rule)));
        QVERIFY(near(mirrored.rectF(), expected));
        QTEST(mirrored.rotationCW().degrees(), "angle");
    }

    void intersects_data()
    {
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<int>("result");
        QTest::newRow("inside") << QRectF(10, 10, 20, 20) << 4;
        QTest::newRow("centre inside") << QRectF(80, 80, 30, 30) << 2;
        QTest::newRow("overlap") << QRectF(90, 90, 30, 30) << 1;
        QTest::newRow("apart") << QRectF(200, 200, 10, 10) << 0;
    }
    void intersects()
    {
        QFETCH(QRectF, first);
        QTEST(int(RkRotatedRect(first).intersects(RkRotatedRect(QRectF(0, 0, 100, 100)))), "result");
    }

    void stretch()
    {
        const RkRotatedRect rect(QRectF(10, 10, 20, 20));
        QCOMPARE(rect.stretchedRect2Rect(QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 100), QSizeF()).rectF(),
                 QRectF(20, 10, 40, 20));
        QCOMPARE(rect.stretchedRect2Rect(QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 100), QSizeF(50, 50)).rectF(),
                 QRectF(15, -5, 50, 50));
    }

    void fuzzyEquality()
    {
        const RkRotatedRect a(QRectF(10, 10, 20, 20), RkAngle(10));
        QVERIFY(a.fuzzyIsEqual(RkRotatedRect(QRectF(11, 11, 21, 21), RkAngle(10))));
        QVERIFY(!a.fuzzyIsEqual(RkRotatedRect(QRectF(11.025, 10, 20, 20), RkAngle(10))));
        QVERIFY(!a.fuzzyIsEqual(RkRotatedRect(QRectF(10, 10, 20, 20), RkAngle(11))));
    }
};

RK_REGISTER_TEST(TestRkRotatedRect)
#include "TestRkRotatedRect.moc"
