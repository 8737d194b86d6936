#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

#include "RkBitmapDecoderQt.h"
#include "RkImageLoaderInfo.h"
#include "RkImageLoaderInitializer.h"
#include "RkImageLoadingReporter.h"
#include "RkInitializer.h"
#include "RkLogger.h"
#include "RkTestRegistry.h"

class TestRkImageLoaderInitializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largePhotosDecodeAfterSetup()
    {
        // 8200 x 8200 pixels need 269 MB: beyond the framework's default
        // limit of 256 MB, well within the library's own.
        QImage big(8200, 8200, QImage::Format_RGB32);
        big.fill(qRgb(10, 200, 30));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(big.save(&buffer, "png", 0));
        big = QImage();

        RkImageLoaderInitializer::me.setup(RkInitializerOption{});
        QCOMPARE(QImageReader::allocationLimit(), RkImageLoaderInitializer::ALLOCATION_LIMIT_MB);
        const QImage decoded = RkBitmapDecoderQt().decode(png, "png", QSize(-1, -1), RkMediaDescriptor());
        QCOMPARE(decoded.size(), QSize(8200, 8200));
    }

    void limitStaysFinite()
    {
        RkImageLoaderInitializer::me.setup(RkInitializerOption{});
        QVERIFY(QImageReader::allocationLimit() > 0);
    }

    void copyrights()
    {
        const QStringList texts = RkImageLoaderInfo().copyrights();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts.at(0).contains(QStringLiteral("exiv2"), Qt::CaseInsensitive));
        QVERIFY(texts.at(2).contains(QStringLiteral("FFmpeg")));
    }

    void heicReports()
    {
        RkImageLoadingReporter* reporter = RkImageLoadingReporter::instance();
        QSignalSpy signal(reporter, &RkImageLoadingReporter::heicErrorReported);
        QSignalSpy lines(RkLogger::instance(), &RkLogger::newLoggedLine);
        reporter->reportHeicError();
        reporter->reportHeicError();
        QCOMPARE(signal.count(), 1);
        reporter->reset();
        reporter->reportHeicError();
        QCOMPARE(signal.count(), 2);
        int heicLines = 0;
        for (const QList<QVariant>& line : lines)
            if (line.at(0).toString().contains(QStringLiteral("STATISTICS ACTION:reportHeicError")))
                ++heicLines;
        QCOMPARE(heicLines, 3);
    }
};

RK_REGISTER_TEST(TestRkImageLoaderInitializer)
#include "TestRkImageLoaderInitializer.moc"
