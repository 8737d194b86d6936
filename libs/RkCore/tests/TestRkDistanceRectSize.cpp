#include <QTest>

#include "RkDistanceRectSize.h"
#include "RkTestRegistry.h"

namespace {
RkDistanceRectSize size(int width, int height)
{
    return RkDistanceRectSize::fromPixelSize(QSize(width, height));
}
} // namespace

class TestRkDistanceRectSize : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scaledInto_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("bounds");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("landscape") << QSize(1000, 500) << QSize(800, 600) << QSize(0, 0) << QSize(800, 400);
        QTest::newRow("upright") << QSize(500, 1000) << QSize(800, 600) << QSize(0, 0) << QSize(400, 800);
        QTest::newRow("minimum height") << QSize(1000, 500) << QSize(800, 600) << QSize(500, 450) << QSize(800, 450);
        QTest::newRow("upright minimum sets none")
            << QSize(1000, 500) << QSize(800, 600) << QSize(0, 450) << QSize(800, 400);
        QTest::newRow("upright bounds") << QSize(1000, 500) << QSize(600, 800) << QSize(0, 0) << QSize(800, 400);
    }
    void scaledInto()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, bounds);
        QFETCH(QSize, minimum);
        QFETCH(QSize, expected);
        const RkDistanceRectSize from = RkDistanceRectSize::fromPixelSize(source);
        QCOMPARE(from.scaledInto(RkDistanceRectSize::fromPixelSize(bounds), RkDistanceRectSize::fromPixelSize(minimum))
                     .sizeInPixel(),
                 expected);
    }

    void scaledOutOf_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("bounds");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("covers") << QSize(1000, 500) << QSize(800, 600) << QSize(2000, 900) << QSize(1200, 600);
        QTest::newRow("maximum width") << QSize(1000, 500) << QSize(800, 600) << QSize(1100, 900) << QSize(1100, 600);
        QTest::newRow("upright") << QSize(500, 1000) << QSize(800, 600) << QSize(2000, 900) << QSize(600, 1200);
    }
    void scaledOutOf()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, bounds);
        QFETCH(QSize, maximum);
        QFETCH(QSize, expected);
        const RkDistanceRectSize from = RkDistanceRectSize::fromPixelSize(source);
        QCOMPARE(from.scaledOutOf(RkDistanceRectSize::fromPixelSize(bounds), RkDistanceRectSize::fromPixelSize(maximum))
                     .sizeInPixel(),
                 expected);
    }

    void square()
    {
        const RkDistanceRectSize square = size(300, 300);
        QVERIFY(!square.isRatioNormalized());
        QCOMPARE(square.ratioNormalized().sizeInPixel(), QSize(300, 300));
        QCOMPARE(square.largest(), square.width());
        QCOMPARE(square.smallest(), square.width());
    }

    void members()
    {
        RkDistanceRectSize upright = size(200, 500);
        QVERIFY(!upright.isRatioNormalized());
        QCOMPARE(upright.ratioNormalized().sizeInPixel(), QSize(500, 200));
        QCOMPARE(upright.largest(), upright.height());
        QCOMPARE(upright.smallest(), upright.width());
        upright.tilt();
        QCOMPARE(upright.sizeInPixel(), QSize(500, 200));
        QVERIFY(upright.isValid());
        upright.setHeight(RkDistance::invalid());
        QVERIFY(!upright.isValid());
        QCOMPARE(upright.sizeInPixel(), QSize(500, 0));

        const RkDistanceUnit pixel(UNIT_PIXEL);
        const RkDistanceRectSize fractional(RkDistance(10.9, pixel), RkDistance(-3.7, pixel));
        QCOMPARE(fractional.sizeInPixel(), QSize(10, -3)); // truncated toward zero
        QCOMPARE(RkDistanceRectSize().sizeInPixel(), QSize(0, 0));
    }
};

RK_REGISTER_TEST(TestRkDistanceRectSize)
#include "TestRkDistanceRectSize.moc"
