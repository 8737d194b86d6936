#include <QTemporaryDir>
#include <QTest>

#include "RkImageClipper.h"
#include "RkImageLoaderConfig.h"
#include "RkTestRegistry.h"

class TestRkImageClipper : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void initTestCase()
    {
        const QString config = myDir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<imageloader><scaling productionMaxScalePercent=\"50\"/></imageloader>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(config));
    }

    void safeSizes()
    {
        const RkImageClipper clipper;
        QCOMPARE(clipper.safeValidSize(QSizeF(0.4, 2.5)), QSize(1, 3));
        QCOMPARE(clipper.safeValidSize(QSizeF(-3, 7.49)), QSize(1, 7));
        QCOMPARE(clipper.ratioWidthByHeight(QSizeF(4, 0)), 1.0);
        QCOMPARE(clipper.ratioWidthByHeight(QSizeF(-4, 2)), 1.0);
        QCOMPARE(clipper.ratioWidthByHeight(QSizeF(4, 2)), 2.0);
    }

    void resultSizes_data()
    {
        QTest::addColumn<QSizeF>("target");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSizeF>("source");
        QTest::addColumn<bool>("upscale");
        QTest::addColumn<QSizeF>("result");
        QTest::newRow("small print of a large source") << QSizeF(500, 500) << 254 << QSizeF(3000, 2000) << false << QSizeF(1000, 1000);
        QTest::newRow("landscape print enlarged") << QSizeF(600, 300) << 254 << QSizeF(1800, 1800) << true << QSizeF(2000, 1000);
        QTest::newRow("small source") << QSizeF(500, 500) << 254 << QSizeF(800, 600) << false << QSizeF(500, 500);
        QTest::newRow("no enlargement beyond source") << QSizeF(1000, 1000) << 254 << QSizeF(800, 600) << false << QSizeF(800, 600);
        QTest::newRow("upscale allowed") << QSizeF(1000, 1000) << 254 << QSizeF(800, 600) << true << QSizeF(1000, 1000);
        // With 50 percent minimum scale no result is lower than half the source.
        QTest::newRow("minimum scale") << QSizeF(1500, 1000) << 254 << QSizeF(6000, 4000) << false << QSizeF(3000, 2000);
        QTest::newRow("capped") << QSizeF(40000, 20000) << 254 << QSizeF(100, 100) << true << QSizeF(32767, 16383.5);
        QTest::newRow("300 dpi") << QSizeF(1270, 1270) << 300 << QSizeF(2000, 2000) << false << QSizeF(1500, 1500);
        QTest::newRow("minimum scale after enlargement") << QSizeF(600, 300) << 254 << QSizeF(3000, 3000) << false << QSizeF(1500, 1500);
    }
    void resultSizes()
    {
        QFETCH(QSizeF, target);
        QFETCH(int, dpi);
        QFETCH(QSizeF, source);
        QFETCH(bool, upscale);
        QFETCH(QSizeF, result);
        const QSizeF size = RkImageClipper().calcResultImageSize(target, dpi, source, true, upscale);
        QVERIFY2(qAbs(size.width() - result.width()) < 1e-6 && qAbs(size.height() - result.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }

    void clipsTheRegion()
    {
        QImage source(400, 300, QImage::Format_RGB32);
        source.fill(qRgb(255, 0, 0));
        for (int y = 100; y < 200; ++y)
            for (int x = 200; x < 300; ++x)
                source.setPixel(x, y, qRgb(0, 0, 255));
        const RkDrawable drawable(source);
        // The blue square, printed 20 mm wide at 254 dpi: 200 pixels, more
        // than the 100 of the source, so the source size is kept.
        const QImage result = RkImageClipper().clipForProduction(drawable, QSizeF(400, 300), QRectF(200, 100, 100, 100),
                                                                 QSizeF(200, 200), 254, false);
        QCOMPARE(result.size(), QSize(100, 100));
        QCOMPARE(result.format(), QImage::Format_RGB32);
        QCOMPARE(result.pixel(5, 5), qRgb(0, 0, 255));
        QCOMPARE(result.pixel(95, 95), qRgb(0, 0, 255));
        // A clip reaching beyond the image is cut to it.
        const QImage edge = RkImageClipper().clipForProduction(drawable, QSizeF(400, 300), QRectF(350, 250, 200, 200),
                                                               QSizeF(50, 50), 254, true);
        QCOMPARE(edge.size(), QSize(50, 50));
        QCOMPARE(edge.pixel(25, 25), qRgb(255, 0, 0));
        QVERIFY(RkImageClipper().clipForProduction(RkDrawable(), QSizeF(10, 10), QRectF(0, 0, 10, 10), QSizeF(10, 10), 254, true).isNull());
    }

    void clipsAMedium()
    {
        QImage source(200, 100, QImage::Format_ARGB32);
        source.fill(qRgba(0, 255, 0, 128));
        const QString path = myDir.filePath(QStringLiteral("half.png"));
        QVERIFY(source.save(path));
        const QImage result = RkImageClipper().clipForProduction(RkMediaDescriptor(QFileInfo(path), RkVideoFrameIndex()),
                                                                 QRectF(0, 0, 100, 100), QSizeF(100, 100), 254, false);
        QCOMPARE(result.size(), QSize(100, 100));
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(result.pixel(50, 50)), 128);
    }
};

RK_REGISTER_TEST(TestRkImageClipper)
#include "TestRkImageClipper.moc"
