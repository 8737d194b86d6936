#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkBitmapDecoderQt.h"
#include "RkBitmapDecoderRegistry.h"
#include "RkBitmapDecoderSVG.h"
#include "RkImageLoaderConfig.h"
#include "RkTestRegistry.h"

namespace {

QByteArray encoded(const QImage& image, const char* format, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image;
}

quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    const quint32 length = static_cast<quint32>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(static_cast<char>((length >> shift) & 0xff));
    QByteArray body(type, 4);
    body += data;
    png += body;
    const quint32 crc = crc32Of(body);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(static_cast<char>((crc >> shift) & 0xff));
}

// A few hundred bytes that declare an image of width x height pixels.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    for (quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(static_cast<char>((value >> shift) & 0xff));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", QByteArray::fromHex("789c63000000010001"));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

const QByteArray SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
                       "<rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>";

} // namespace

class TestRkBitmapDecoder : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    QByteArray myJpeg;

private Q_SLOTS:
    void initTestCase()
    {
        const QString config = myDir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<imageloader><jpg compression=\"90\"/></imageloader>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(config));
        myJpeg = encoded(gradient(2000, 1500), "jpeg");
        QVERIFY(!myJpeg.isEmpty());
    }

    void realTargetSize_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("result");
        QTest::newRow("landscape into square") << QSize(400, 400) << QSize(4000, 3000) << QSize(400, 300);
        QTest::newRow("small image scaled up") << QSize(100, 100) << QSize(10, 5) << QSize(100, 50);
        QTest::newRow("never 0") << QSize(100, 100) << QSize(1000, 1) << QSize(100, 1);
        QTest::newRow("height decides") << QSize(400, 100) << QSize(4000, 3000) << QSize(133, 100);
        QTest::newRow("equal") << QSize(10, 20) << QSize(10, 20) << QSize(10, 20);
        QTest::newRow("empty source gives target") << QSize(30, 40) << QSize(0, 5) << QSize(30, 40);
    }
    void realTargetSize()
    {
        QFETCH(QSize, target);
        QFETCH(QSize, source);
        QFETCH(QSize, result);
        QCOMPARE(RkBitmapDecoder::calculateRealTargetSize(target, source), result);
    }

    void scaledDecode_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("result");
        QTest::newRow("width matches") << QSize(400, 400) << QSize(400, 300);
        QTest::newRow("height matches") << QSize(400, 100) << QSize(133, 100);
        QTest::newRow("full size") << QSize(-1, -1) << QSize(2000, 1500);
    }
    void scaledDecode()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, result);
        const QImage image = RkBitmapDecoderQt().decode(myJpeg, "jpg", requested, RkMediaDescriptor());
        QCOMPARE(image.size(), result);
        // Colours survive the scaled read: the top-left corner is dark.
        QVERIFY(qRed(image.pixel(0, 0)) < 40);
    }

    void unacceptableSizesGiveNullSilently_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("7 pixels high") << QSize(100, 7);
        QTest::newRow("ratio over 64") << QSize(2000, 30);
    }
    void unacceptableSizesGiveNullSilently()
    {
        QFETCH(QSize, size);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const QByteArray bytes = encoded(gradient(size.width(), size.height()), "png");
        QVERIFY(RkBitmapDecoderQt().decode(bytes, "png", QSize(50, 50), RkMediaDescriptor()).isNull());
    }

    void hugeDeclaredSizeIsRefused()
    {
        const int previous = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(2048);
        const QByteArray png = pngDeclaring(100000, 100000);
        QCOMPARE(RkBitmapDecoderQt().size(png, "png"), QSize(100000, 100000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Bild Laden gescheitert")));
        QVERIFY(RkBitmapDecoderQt().decode(png, "png", QSize(-1, -1), RkMediaDescriptor()).isNull());
        QImageReader::setAllocationLimit(previous);
    }

    void brokenBytes()
    {
        // Bytes whose size cannot be told are refused before any pixel is read.
        const QByteArray junk = QByteArray("\xff\xd8\xff", 3) + QByteArray(500, 'x');
        QVERIFY(RkBitmapDecoderQt().decode(junk, "jpg", QSize(-1, -1), RkMediaDescriptor()).isNull());
        QVERIFY(RkBitmapDecoderQt().decode(QByteArray(), "png", QSize(10, 10), RkMediaDescriptor()).isNull());
        QCOMPARE(RkBitmapDecoderQt().size(QByteArray("nothing"), "jpg"), QSize(-1, -1));
    }

    void sizes()
    {
        const RkBitmapDecoderQt qt;
        QCOMPARE(qt.size(myJpeg, "jpg"), QSize(2000, 1500));
        const QString path = myDir.filePath(QStringLiteral("g.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(myJpeg);
        file.close();
        QCOMPARE(qt.size(QFileInfo(path), "jpg"), QSize(2000, 1500));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not open theIODevice ")));
        QCOMPARE(qt.size(QFileInfo(myDir.filePath(QStringLiteral("none.jpg"))), "jpg"), QSize(-1, -1));
        QVERIFY(RkBitmapDecoder::startsWithJpegSignature(myJpeg));
        QVERIFY(RkBitmapDecoder::startsWithJpegSignature(QFileInfo(path)));
        QVERIFY(!RkBitmapDecoder::startsWithJpegSignature(QByteArray("\xff\xd8", 2)));
    }

    void otherFormatsDecode_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("tiff") << QByteArray("tif");
        QTest::newRow("webp") << QByteArray("webp");
    }
    void otherFormatsDecode()
    {
        QFETCH(QByteArray, format);
        const QByteArray bytes = encoded(gradient(300, 200), format.constData(), 100);
        QVERIFY2(!bytes.isEmpty(), "no writer for the format: image plug-ins missing");
        const QImage image = RkBitmapDecoderQt().decode(bytes, format, QSize(150, 150), RkMediaDescriptor());
        QCOMPARE(image.size(), QSize(150, 100));
        QCOMPARE(RkBitmapDecoderQt().size(bytes, format), QSize(300, 200));
    }

    void registry()
    {
        RkBitmapDecoderRegistry* registry = RkBitmapDecoderRegistry::instance();
        const RkMediaFormatList supported = registry->supportedMediaFormats();
        for (RkMediaFormatEnum format : {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_TIFF, MEDIA_FORMAT_WEBP, MEDIA_FORMAT_SVG})
            QVERIFY(supported.contains(RkMediaFormat(format)));
        QVERIFY(!supported.contains(RkMediaFormat(MEDIA_FORMAT_UNKNOWN)));
        QCOMPARE(registry->primaryDecoder(RkMediaFormat(MEDIA_FORMAT_JPEG))->name(), QStringLiteral("Qt"));
        QCOMPARE(registry->primaryDecoder(RkMediaFormat(MEDIA_FORMAT_SVG))->name(), QStringLiteral("SVG"));
        QCOMPARE(registry->primaryEncoder(RkMediaFormat(MEDIA_FORMAT_SVG))->name(), QStringLiteral("SVG"));
        // WebP is read but not written by the image writers.
        QVERIFY(!registry->writableImageFileFormats().contains(RkMediaFormat(MEDIA_FORMAT_WEBP)));
        QTest::ignoreMessage(QtWarningMsg, "Kein BitmapEncoder für Formatcr2");
        QVERIFY(!registry->primaryEncoder(RkMediaFormat(MEDIA_FORMAT_CR2)));
        QTest::ignoreMessage(QtWarningMsg, "Kein BitmapDecoder für Format");
        QVERIFY(!registry->primaryDecoder(RkMediaFormat(MEDIA_FORMAT_UNKNOWN)));
        QVERIFY(registry->listOfDecoders(RkMediaFormat(MEDIA_FORMAT_NEF))->isEmpty());
    }

    void qtSaves()
    {
        const RkBitmapDecoderQt qt;
        const QString path = myDir.filePath(QStringLiteral("out.jpeg"));
        QVERIFY(qt.save(QFileInfo(path), gradient(64, 48)));
        QCOMPARE(QImageReader(path).size(), QSize(64, 48));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!qt.save(&buffer, RkMediaFormat(MEDIA_FORMAT_WEBP), gradient(8, 8)));
        QVERIFY(buffer.data().isEmpty());
        QVERIFY(qt.save(&buffer, RkMediaFormat(MEDIA_FORMAT_PNG), gradient(8, 8)));
        QVERIFY(buffer.data().startsWith("\x89PNG"));
        // A folder where the file must go: the save fails.
        QVERIFY(QDir(myDir.path()).mkdir(QStringLiteral("taken.png")));
        QVERIFY(!qt.save(QFileInfo(myDir.filePath(QStringLiteral("taken.png"))), gradient(8, 8)));
    }

    void svgDecoder()
    {
        const RkBitmapDecoderSVG svg;
        const QImage image = svg.decode(SVG, "svg", QSize(100, 100), RkMediaDescriptor());
        QCOMPARE(image.size(), QSize(100, 50));
        QCOMPARE(QColor(image.pixel(50, 25)), QColor(Qt::green));
        const RkDrawable drawable = svg.decodeDrawable(SVG, "svg", QSize(100, 100), RkMediaDescriptor());
        QVERIFY(drawable.isVector());
        QCOMPARE(drawable.rectF(), QRectF(0, 0, 100, 50));
        QCOMPARE(svg.decodeDrawable(SVG, "svg", QSize(-1, -1), RkMediaDescriptor()).rectF(), QRectF(0, 0, 40, 20));
        QCOMPARE(svg.size(SVG, "svg"), QSize(40, 20));

        QVERIFY(svg.decode("<svg", "svg", QSize(10, 10), RkMediaDescriptor()).isNull());
        QVERIFY(!svg.size(QByteArray("<svg"), "svg").isValid());

        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QVERIFY(!svg.save(&png, RkMediaFormat(MEDIA_FORMAT_PNG), drawable));
        QVERIFY(png.data().isEmpty());
        QBuffer asSvg;
        asSvg.open(QIODevice::WriteOnly);
        QVERIFY(svg.save(&asSvg, RkMediaFormat(MEDIA_FORMAT_SVG), drawable));
        QCOMPARE(asSvg.data(), SVG);

        const QString path = myDir.filePath(QStringLiteral("copy.svg"));
        QVERIFY(svg.save(QFileInfo(path), drawable));
        QCOMPARE(svg.size(QFileInfo(path), "svg"), QSize(40, 20));
        QBuffer embedded;
        embedded.open(QIODevice::WriteOnly);
        QVERIFY(svg.save(&embedded, RkMediaFormat(MEDIA_FORMAT_PNG), gradient(12, 6)));
        QVERIFY(embedded.data().contains("converted QImage of RkBitmapDecoderSVG"));
    }

    void readBinaryFile()
    {
        const RkBitmapDecoderQt qt;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Konnte Datei nicht öffnen: .*missing\\.jpg ")));
        QVERIFY(qt.readBinaryFile(QFileInfo(myDir.filePath(QStringLiteral("missing.jpg")))).isEmpty());
        const QString path = myDir.filePath(QStringLiteral("big.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(myJpeg);
        file.close();
        QCOMPARE(qt.readBinaryFile(QFileInfo(path)), myJpeg);
        // Still images beyond the cap are not read into memory at all.
        const qint64 previous = RkBitmapDecoder::maximumStillImageFileSize();
        RkBitmapDecoder::setMaximumStillImageFileSize(1000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Konnte Datei nicht öffnen: .*big\\.jpg file too large")));
        QVERIFY(qt.readBinaryFile(QFileInfo(path)).isEmpty());
        RkBitmapDecoder::setMaximumStillImageFileSize(previous);
    }
};

RK_REGISTER_TEST(TestRkBitmapDecoder)
#include "TestRkBitmapDecoder.moc"
