#include <QTest>

#include "RkOsmScaleRenderer.h"
#include "RkTestRegistry.h"

namespace {
RkOsmScaleRenderer renderer(double kilometre, int width, int height = 600)
{
    return RkOsmScaleRenderer(RkDistance(kilometre, RkDistanceUnit(UNIT_PIXEL)), QSize(width, height));
}
} // namespace

class TestRkOsmScaleRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void series_data()
    {
        QTest::addColumn<double>("kilometre");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("half a kilometre") << 300.0 << 900 << 0.5 << QStringLiteral("500 m");
        QTest::newRow("25 km") << 10.0 << 3000 << 25.0 << QStringLiteral("25 km");
        QTest::newRow("maximum 2.5 km") << 120.0 << 3000 << 1.0 << QStringLiteral("1 km");
        QTest::newRow("just above 2.5 km") << 119.0 << 3000 << 2.5 << QStringLiteral("2.5 km");
        QTest::newRow("smallest") << 300000.0 << 3000 << 0.001 << QStringLiteral("1 m");
        QTest::newRow("2.5 metres round up") << 100000.0 << 3000 << 0.0025 << QStringLiteral("3 m");
    }
    void series()
    {
        QFETCH(double, kilometre);
        QFETCH(int, width);
        QFETCH(double, shown);
        QFETCH(QString, label);
        const RkOsmScaleRenderer scale = renderer(kilometre, width);
        QCOMPARE(scale.shownKilometers(), shown);
        QCOMPARE(scale.scaleText(), label);
    }

    void bar()
    {
        const RkOsmScaleRenderer scale = renderer(300.0, 900);
        QCOMPARE(scale.maximumPaintFactor(), 1.0);
        const QRectF stroke = scale.strokeRect(QRectF(0, 0, 900, 600), 1.0);
        QCOMPARE(stroke, QRectF(10, 590, 150, -20));
        const QRectF text = scale.textRect(QRect(0, 0, 900, 600), 1.0);
        QCOMPARE(text.left(), 160.0);
        QCOMPARE(text.top(), 589.0);
    }

    void drawnScale()
    {
        const RkOsmScaleRenderer scale = renderer(300.0, 900);
        QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        scale.renderScale(&image, 1.0);
        // The bar lies a third of the bar area above its bottom: y = 590 - 20/3.
        QVERIFY(qGray(image.pixel(80, 583)) < 150);
        QCOMPARE(image.pixelColor(450, 300), QColor(Qt::white));
        QVERIFY(image.pixelColor(1, 570) != QColor(Qt::white));  // the box reaches the left edge
    }

    void wideBoxMovesUp()
    {
        const RkOsmScaleRenderer scale = renderer(300.0, 600);  // bar 150 + label > 200
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        scale.renderScale(&image, 1.0);
        QCOMPARE(image.pixelColor(5, 595), QColor(Qt::white));
        int lowestInk = -1;
        for (int y = 599; y >= 0 && lowestInk < 0; --y)
            if (image.pixelColor(2, y) != QColor(Qt::white))
                lowestInk = y;
        QVERIFY2(lowestInk < 560, qPrintable(QString::number(lowestInk)));
    }

    void tinyScale()
    {
        const RkOsmScaleRenderer scale = renderer(300.0, 900);
        QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        scale.renderScale(&image, 0.05);
        QVERIFY(image.pixelColor(0, 598) != QColor(Qt::white));
    }
};

RK_REGISTER_TEST(TestRkOsmScaleRenderer)
#include "TestRkOsmScaleRenderer.moc"
