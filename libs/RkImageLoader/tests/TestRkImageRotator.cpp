#include <QTest>

#include "RkImageRotator.h"
#include "RkTestRegistry.h"

namespace {
const QRgb A = qRgb(255, 0, 0);   // top left
const QRgb B = qRgb(0, 255, 0);   // top right
const QRgb C = qRgb(0, 0, 255);   // bottom left
const QRgb D = qRgb(255, 255, 0); // bottom right

QImage corners(QImage::Format format)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgb(128, 128, 128));
    image.setPixel(0, 0, A);
    image.setPixel(3, 0, B);
    image.setPixel(0, 2, C);
    image.setPixel(3, 2, D);
    return image.convertToFormat(format);
}
} // namespace

class TestRkImageRotator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotate_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<uint>("topLeft");
        QTest::addColumn<uint>("topRight");
        QTest::newRow("0 unchanged") << 0 << QSize(4, 3) << uint(A) << uint(B);
        QTest::newRow("1 normal") << 1 << QSize(4, 3) << uint(A) << uint(B);
        QTest::newRow("2 mirror left-right") << 2 << QSize(4, 3) << uint(B) << uint(A);
        QTest::newRow("3 half turn") << 3 << QSize(4, 3) << uint(D) << uint(C);
        QTest::newRow("4 mirror top-bottom") << 4 << QSize(4, 3) << uint(C) << uint(D);
        QTest::newRow("5 transpose") << 5 << QSize(3, 4) << uint(A) << uint(C);
        QTest::newRow("6 clockwise") << 6 << QSize(3, 4) << uint(C) << uint(A);
        QTest::newRow("7 transverse") << 7 << QSize(3, 4) << uint(D) << uint(B);
        QTest::newRow("8 counter-clockwise") << 8 << QSize(3, 4) << uint(B) << uint(D);
        QTest::newRow("9 unchanged") << 9 << QSize(4, 3) << uint(A) << uint(B);
        QTest::newRow("negative unchanged") << -2 << QSize(4, 3) << uint(A) << uint(B);
    }
    void rotate()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(uint, topLeft);
        QFETCH(uint, topRight);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
            const QImage source = corners(format);
            const QImage result = RkImageRotator::rotate(source, static_cast<RkImageOrientation>(orientation));
            QCOMPARE(result.size(), size);
            QCOMPARE(result.pixel(0, 0), QRgb(topLeft));
            QCOMPARE(result.pixel(result.width() - 1, 0), QRgb(topRight));
            const bool changesFormat = orientation >= 2 && orientation <= 8 && orientation != 3;
            QImage::Format expected = format;
            if (changesFormat && format != QImage::Format_RGB32)
                expected = QImage::Format_ARGB32_Premultiplied;
            QCOMPARE(result.format(), expected);
        }
    }

    void nullStaysNull()
    {
        QVERIFY(RkImageRotator::rotateCW(QImage()).isNull());
        QVERIFY(RkImageRotator::rotateCCW(QImage()).isNull());
        QVERIFY(RkImageRotator::rotate(QImage(), IMAGE_ORIENTATION_ROTATE_90_CW).isNull());
    }
};

RK_REGISTER_TEST(TestRkImageRotator)
#include "TestRkImageRotator.moc"
