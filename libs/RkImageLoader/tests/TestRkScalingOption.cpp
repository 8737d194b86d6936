#include <QTest>

#include "RkImageTester.h"
#include "RkScalingOption.h"
#include "RkTestRegistry.h"

class TestRkScalingOption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeKeywordList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("two keywords, mixed case") << QStringLiteral("Smooth, bicubic") << 9;
        QTest::newRow("unknown keyword is smooth") << QStringLiteral("sharp") << 1;
        QTest::newRow("empty text is one empty part") << QString() << 1;
        QTest::newRow("trailing comma adds the fallback") << QStringLiteral("bicubic,") << 9;
        QTest::newRow("none") << QStringLiteral("none") << 0;
        QTest::newRow("bilinear") << QStringLiteral(" BILINEAR ") << 4;
        QTest::newRow("fast") << QStringLiteral("fast") << 2;
    }
    void decodeKeywordList()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(static_cast<int>(RkScalingOption(text).value()), value);
    }

    void mainKeywords()
    {
        QCOMPARE(RkScalingOption(SCALING_BICUBIC).encode(), QStringLiteral("bicubic"));
        QCOMPARE(RkScalingOption(SCALING_BILINEAR).encode(), QStringLiteral("bilinear"));
    }

    void alphaTest_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("transparent");

        QImage opaque(7, 5, QImage::Format_ARGB32);
        opaque.fill(qRgba(10, 20, 30, 255));
        QTest::newRow("all opaque ARGB") << opaque << false;

        QImage onePixel = opaque;
        onePixel.setPixel(6, 4, qRgba(10, 20, 30, 254));
        QTest::newRow("last pixel 254") << onePixel << true;

        QImage premultiplied = onePixel.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("premultiplied") << premultiplied << true;

        QImage rgb(7, 5, QImage::Format_RGB32);
        rgb.fill(0);
        QTest::newRow("no alpha channel") << rgb << false;

        // An indexed image whose transparent colour is used: must be looked at
        // in 32-bit form, not read as 32-bit words out of its byte rows.
        QImage indexed(9, 3, QImage::Format_Indexed8);
        indexed.setColorTable({qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 0)});
        indexed.fill(0);
        QImage indexedTransparent = indexed;
        indexedTransparent.setPixel(8, 2, 1);
        QTest::newRow("indexed opaque") << indexed << false;
        QTest::newRow("indexed transparent") << indexedTransparent << true;

        QImage wide(4, 4, QImage::Format_RGBA64);
        wide.fill(QColor(1, 2, 3, 255));
        QImage wideTransparent = wide;
        wideTransparent.setPixelColor(3, 3, QColor(1, 2, 3, 0));
        QTest::newRow("64-bit opaque") << wide << false;
        QTest::newRow("64-bit transparent") << wideTransparent << true;
    }
    void alphaTest()
    {
        QFETCH(QImage, image);
        QFETCH(bool, transparent);
        QCOMPARE(RkImageTester().imageContainsAlphaInformation(image), transparent);
    }
};

RK_REGISTER_TEST(TestRkScalingOption)
#include "TestRkScalingOption.moc"
