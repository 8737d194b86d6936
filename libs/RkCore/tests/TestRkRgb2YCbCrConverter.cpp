#include <QTest>

#include "RkRgb2YCbCrConverter.h"
#include "RkTestRegistry.h"

class TestRkRgb2YCbCrConverter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void convertPixel_data()
    {
        QTest::addColumn<QColor>("rgb");
        QTest::addColumn<QColor>("ycbcr");
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(255, 128, 128);
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(0, 128, 128);
        // Y = 76.245, Cb = 0.564 * -76.245 + 128 = 85.0, Cr = 0.713 * 178.755 + 128 = 255.45
        QTest::newRow("red") << QColor(255, 0, 0) << QColor(76, 84, 255);
        // Y = 29.07, Cb = 0.564 * 225.93 + 128 = 255.42, Cr = 0.713 * -29.07 + 128 = 107.27
        QTest::newRow("blue") << QColor(0, 0, 255) << QColor(29, 255, 107);
        QTest::newRow("translucent is made opaque") << QColor(0, 0, 0, 10) << QColor(0, 128, 128);
    }
    void convertPixel()
    {
        QFETCH(QColor, rgb);
        QFETCH(QColor, ycbcr);
        const QRgb pixel = RkRgb2YCbCrConverter().convertPixel(rgb.rgba());
        QCOMPARE(QColor::fromRgba(pixel), ycbcr);
    }

    void convertImage()
    {
        QImage source(3, 2, QImage::Format_RGB32);
        source.fill(Qt::white);
        source.setPixel(2, 1, qRgb(0, 0, 0));
        const RkRgb2YCbCrConverter converter;
        const QImage target = converter.convertImage(source);
        QCOMPARE(target.size(), source.size());
        QCOMPARE(target.format(), QImage::Format_ARGB32);
        QCOMPARE(target.pixel(0, 0), converter.convertPixel(qRgb(255, 255, 255)));
        QCOMPARE(target.pixel(2, 1), qRgb(0, 128, 128));
        QCOMPARE(converter.createTargetImage(source).size(), QSize(3, 2));
    }

    void narrowSourceIsWidenedFirst()
    {
        QImage source(5, 3, QImage::Format_Grayscale8);
        source.fill(255);
        const QImage target = RkRgb2YCbCrConverter().convertImage(source);
        QCOMPARE(target.pixel(4, 2), qRgb(255, 128, 128));
    }
};

RK_REGISTER_TEST(TestRkRgb2YCbCrConverter)
#include "TestRkRgb2YCbCrConverter.moc"
