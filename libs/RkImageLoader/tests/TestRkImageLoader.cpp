#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <exiv2/exiv2.hpp>
#include <lcms2.h>

#include "RkImageLoader.h"
#include "RkImageLoaderConfig.h"
#include "RkMetaData.h"
#include "RkTestRegistry.h"

namespace {

const QRgb TOP_LEFT = qRgb(255, 0, 0);
const QRgb TOP_RIGHT = qRgb(0, 255, 0);
const QRgb BOTTOM_LEFT = qRgb(0, 0, 255);
const QRgb BOTTOM_RIGHT = qRgb(255, 255, 0);
const QRgb THUMBNAIL = qRgb(255, 0, 255);

// Four quadrants of flat colour, so that turns and mirrors are visible
// through JPEG compression.
QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y < height / 2 ? (x < width / 2 ? TOP_LEFT : TOP_RIGHT)
                                                : (x < width / 2 ? BOTTOM_LEFT : BOTTOM_RIGHT));
    return image;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

QByteArray adobeLikeProfile()
{
    cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsMD5computeID(profile);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return bytes;
}

struct Photo
{
    int orientation = 0;
    bool thumbnail = false;
    QByteArray icc;
    bool adobe = false;
};

// A JPEG written with Qt, its metadata added with Exiv2 alone.
QString writeJpeg(const QString& path, int width, int height, const Photo& photo)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(encode(quadrants(width, height), "jpeg"));
    file.close();
    if (photo.orientation == 0 && !photo.thumbnail && photo.icc.isEmpty() && !photo.adobe)
        return path;
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    if (photo.orientation)
        exif["Exif.Image.Orientation"] = uint16_t(photo.orientation);
    if (photo.adobe)
        exif["Exif.Iop.InteroperabilityIndex"] = std::string("R03");
    if (photo.thumbnail) {
        QImage small(160, 120, QImage::Format_RGB32);
        small.fill(THUMBNAIL);
        const QByteArray jpeg = encode(small, "jpeg");
        Exiv2::ExifThumb thumb(exif);
        thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), static_cast<long>(jpeg.size()));
    }
    image->setExifData(exif);
    if (!photo.icc.isEmpty()) {
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(photo.icc.constData()), static_cast<long>(photo.icc.size()));
        image->setIccProfile(profile, true);
    }
    image->writeMetadata();
    return path;
}

RkMediaDescriptor descriptorOf(const QString& path)
{
    return RkMediaDescriptor(QFileInfo(path), RkVideoFrameIndex());
}

} // namespace

class TestRkImageLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    RkImageLoader* loader() { return RkImageLoader::instance(); }
    QString path(const QString& name) { return myDir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        const QString config = path(QStringLiteral("imageloader.xml"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<imageloader/>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(config));
    }

    void init()
    {
        loader()->setFlags(RkImageLoader::PreferExifThumbnail);
        loader()->clearMetaDataCache();
    }

    void thumbnailOrFullDecode()
    {
        const QString withThumb = writeJpeg(path(QStringLiteral("thumb.jpg")), 400, 300, {0, true, {}});
        const QString noThumb = writeJpeg(path(QStringLiteral("plain.jpg")), 400, 300, {});
        QFile png(path(QStringLiteral("p.png")));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.write(encode(quadrants(400, 300), "png"));
        png.close();

        const RkDrawable small = loader()->drawable(descriptorOf(withThumb), QSize(160, 120), IMAGE_OPTION_DEFAULT);
        QCOMPARE(small.size(), QSize(160, 120));
        QVERIFY(near(small.image().pixel(80, 60), THUMBNAIL));

        const RkDrawable fromPng = loader()->drawable(descriptorOf(png.fileName()), QSize(160, 120), IMAGE_OPTION_DEFAULT);
        QVERIFY(near(fromPng.image().pixel(10, 10), TOP_LEFT));
        const RkDrawable fallback = loader()->drawable(descriptorOf(noThumb), QSize(160, 120), IMAGE_OPTION_DEFAULT);
        QCOMPARE(fallback.size(), QSize(160, 120));
        QVERIFY(near(fallback.image().pixel(10, 10), TOP_LEFT));

        // Too large for the thumbnail path without the option.
        QVERIFY(near(loader()->drawable(descriptorOf(withThumb), QSize(161, 100), IMAGE_OPTION_DEFAULT).image().pixel(5, 5), TOP_LEFT));
        // The option asks for the thumbnail at any size, enlarged to fit.
        const RkDrawable big = loader()->drawable(descriptorOf(withThumb), QSize(1000, 1000), UseExifThumbnail);
        QCOMPARE(big.size(), QSize(1000, 750));
        QVERIFY(near(big.image().pixel(500, 300), THUMBNAIL));
        // With the flag off a small request decodes the whole file.
        loader()->setFlag(RkImageLoader::PreferExifThumbnail, false);
        QVERIFY(near(loader()->drawable(descriptorOf(withThumb), QSize(100, 100), IMAGE_OPTION_DEFAULT).image().pixel(5, 5), TOP_LEFT));
    }

    void orientations_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<uint>("topLeft");
        QTest::addColumn<uint>("topRight");
        QTest::newRow("1") << 1 << QSize(400, 300) << uint(TOP_LEFT) << uint(TOP_RIGHT);
        QTest::newRow("2") << 2 << QSize(400, 300) << uint(TOP_RIGHT) << uint(TOP_LEFT);
        QTest::newRow("3") << 3 << QSize(400, 300) << uint(BOTTOM_RIGHT) << uint(BOTTOM_LEFT);
        QTest::newRow("4") << 4 << QSize(400, 300) << uint(BOTTOM_LEFT) << uint(BOTTOM_RIGHT);
        QTest::newRow("5") << 5 << QSize(300, 400) << uint(TOP_LEFT) << uint(BOTTOM_LEFT);
        QTest::newRow("6") << 6 << QSize(300, 400) << uint(BOTTOM_LEFT) << uint(TOP_LEFT);
        QTest::newRow("7") << 7 << QSize(300, 400) << uint(BOTTOM_RIGHT) << uint(TOP_RIGHT);
        QTest::newRow("8") << 8 << QSize(300, 400) << uint(TOP_RIGHT) << uint(BOTTOM_RIGHT);
    }
    void orientations()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        QFETCH(uint, topLeft);
        QFETCH(uint, topRight);
        const RkMediaDescriptor photo = descriptorOf(writeJpeg(path(QStringLiteral("o%1.jpg").arg(orientation)), 400, 300, {orientation, false, {}}));
        QCOMPARE(int(loader()->imageOrientation(photo)), orientation);
        QCOMPARE(loader()->size(photo), shown);
        QCOMPARE(loader()->unrotatedSize(photo), QSize(400, 300));
        // The request is in the shown orientation; the decoders get it turned.
        const RkDrawable drawable = loader()->drawable(photo, shown / 2, IMAGE_OPTION_DEFAULT);
        QCOMPARE(drawable.size(), shown / 2);
        const QImage image = drawable.image();
        QVERIFY(near(image.pixel(3, 3), topLeft));
        QVERIFY(near(image.pixel(image.width() - 4, 3), topRight));
        QCOMPARE(loader()->swapSizeRatio(photo, QSize(300, 400)), orientation >= 5);
        QVERIFY(!loader()->swapSizeRatio(photo, QSize(300, 300)));
        QVERIFY(!loader()->swapSizeRatio(photo, QSize(-1, -1)));
    }

    void tiffIsNotTurned()
    {
        QFile tiff(path(QStringLiteral("t.tif")));
        QVERIFY(tiff.open(QIODevice::WriteOnly));
        tiff.write(encode(quadrants(40, 30), "tiff"));
        tiff.close();
        const RkMediaDescriptor photo = descriptorOf(tiff.fileName());
        QVERIFY(!loader()->swapSizeRatio(photo, QSize(30, 40)));
        QCOMPARE(loader()->size(photo), QSize(40, 30));
        QCOMPARE(loader()->drawable(photo, QSize(-1, -1), IMAGE_OPTION_DEFAULT).size(), QSize(40, 30));
    }

    void emptyAndUnknownFiles()
    {
        QFile empty(path(QStringLiteral("empty.jpg")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Konnte Datei nicht öffnen: .*empty\\.jpg")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not decode .*empty\\.jpg")));
        loader()->setFlags(RkImageLoader::NoFlags);
        QVERIFY(loader()->drawable(descriptorOf(empty.fileName()), QSize(100, 100), IMAGE_OPTION_DEFAULT).isNull());

        // No decoder at all: the answer comes without touching the file.
        QVERIFY(loader()->drawable(descriptorOf(path(QStringLiteral("x.nef"))), QSize(10, 10), IMAGE_OPTION_DEFAULT).isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Größe nicht bekannt bei")));
        QCOMPARE(loader()->unrotatedSize(descriptorOf(path(QStringLiteral("x.nef")))), QSize(-1, -1));
        QVERIFY(loader()->drawable(RkMediaDescriptor(), QSize(10, 10), IMAGE_OPTION_DEFAULT).isNull());
    }

    void colourProfileOnFullDecodeOnly()
    {
        const QString plain = writeJpeg(path(QStringLiteral("noprofile.jpg")), 200, 160, {0, true, {}});
        const QString withProfile = writeJpeg(path(QStringLiteral("profile.jpg")), 200, 160, {0, true, adobeLikeProfile()});
        const QImage reference = loader()->drawable(descriptorOf(plain), QSize(-1, -1), IMAGE_OPTION_DEFAULT).image();
        const QImage converted = loader()->drawable(descriptorOf(withProfile), QSize(-1, -1), IMAGE_OPTION_DEFAULT).image();
        QCOMPARE(converted.size(), reference.size());
        // Pure green lies outside sRGB in the wider space: converted, it changes.
        QVERIFY(converted.pixel(150, 20) != reference.pixel(150, 20));
        const QImage thumbPlain = loader()->drawable(descriptorOf(plain), QSize(160, 120), IMAGE_OPTION_DEFAULT).image();
        const QImage thumbProfile = loader()->drawable(descriptorOf(withProfile), QSize(160, 120), IMAGE_OPTION_DEFAULT).image();
        QCOMPARE(thumbProfile.pixel(80, 60), thumbPlain.pixel(80, 60));
    }

    void savingWithMetaData()
    {
        // The colour declaration belongs to the unconverted pixels: a file
        // written from converted pixels must not keep it; a buffer keeps it.
        const QString source = writeJpeg(path(QStringLiteral("src.jpg")), 120, 90, {6, false, {}, true});
        const RkMetaData metaData = loader()->copyMetaData(descriptorOf(source));
        QVERIFY(metaData.hasIccData());
        const RkDrawable drawable(quadrants(120, 90));

        const QString target = path(QStringLiteral("saved.jpg"));
        QVERIFY(loader()->save(descriptorOf(target), drawable, metaData));
        auto written = Exiv2::ImageFactory::open(target.toStdString());
        written->readMetadata();
        QCOMPARE(written->exifData()["Exif.Image.Orientation"].toLong(), 6L);
        QVERIFY(written->exifData().findKey(Exiv2::ExifKey("Exif.Iop.InteroperabilityIndex")) == written->exifData().end());
        QVERIFY(!loader()->copyMetaData(descriptorOf(target)).hasIccData());

        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QVERIFY(loader()->save(&buffer, RkMediaFormat(MEDIA_FORMAT_JPEG), drawable, metaData));
        const QByteArray bytes = buffer.data();
        auto inMemory = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), static_cast<long>(bytes.size()));
        inMemory->readMetadata();
        QCOMPARE(QString::fromStdString(inMemory->exifData()["Exif.Iop.InteroperabilityIndex"].toString()), QStringLiteral("R03"));

        // No encoder for the format: nothing is written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Kein BitmapEncoder")));
        QVERIFY(!loader()->save(descriptorOf(path(QStringLiteral("out.nef"))), drawable));
    }

    void softRotateChangesOnlyTheTag()
    {
        const QString source = writeJpeg(path(QStringLiteral("soft.jpg")), 120, 90, {1, false, {}});
        QVERIFY(loader()->softRotate(descriptorOf(source), true));
        QCOMPARE(loader()->size(descriptorOf(source)), QSize(90, 120));
        QCOMPARE(loader()->unrotatedSize(descriptorOf(source)), QSize(120, 90));
    }

    void pathHelpers()
    {
        QCOMPARE(RkImageLoader::isTransposingOrientation(IMAGE_ORIENTATION_NONE), false);
        for (int o : {1, 4, 9})
            QVERIFY(!RkImageLoader::isTransposingOrientation(static_cast<RkImageOrientation>(o)));
        for (int o = 5; o <= 8; ++o)
            QVERIFY(RkImageLoader::isTransposingOrientation(static_cast<RkImageOrientation>(o)));
        QCOMPARE(loader()->removeImageSuffixFromPath(QStringLiteral("/photos/holiday.JPG")), QStringLiteral("/photos/holiday"));
        // A folder's name is not the image's suffix.
        QCOMPARE(loader()->removeImageSuffixFromPath(QStringLiteral("/trip.png.d/a.png")), QStringLiteral("/trip.png.d/a"));
        const QList<QFileInfo> files = loader()->extractSupportedImageFiles({QStringLiteral("a.jpg"), QStringLiteral("a.JPG"), QStringLiteral("a.Jpg"), QStringLiteral("b.txt")});
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(1).fileName(), QStringLiteral("a.JPG"));
        const RkMediaFormatList compatible = loader()->compatibleWritableMediaFormats(RkMediaFormat(MEDIA_FORMAT_PNG));
        QVERIFY(compatible.contains(RkMediaFormat(MEDIA_FORMAT_PNG)));
        QVERIFY(!compatible.contains(RkMediaFormat(MEDIA_FORMAT_JPEG)));
        QVERIFY(!compatible.contains(RkMediaFormat(MEDIA_FORMAT_SVG)));
        QVERIFY(loader()->convertableFormats(RkMediaFormat()).isEmpty());
        // GIF is read, not written: a GIF converts into formats with transparency, best first.
        const RkMediaFormatList fromGif = loader()->convertableFormats(RkMediaFormat(MEDIA_FORMAT_GIF));
        QCOMPARE(fromGif.first().fileFormatEnum(), MEDIA_FORMAT_PNG);
        QVERIFY(!fromGif.contains(RkMediaFormat(MEDIA_FORMAT_JPEG)));
        QCOMPARE(loader()->convertableFormats(RkMediaFormat(MEDIA_FORMAT_JPEG)).first().fileFormatEnum(), MEDIA_FORMAT_JPEG);
    }

    void recordingDateFallsBackToFileTime()
    {
        const QString source = writeJpeg(path(QStringLiteral("date.jpg")), 64, 48, {});
        QCOMPARE(loader()->recordingDate(descriptorOf(source)), QFileInfo(source).lastModified());
        QVERIFY(loader()->fileCreationDate(descriptorOf(path(QStringLiteral("none.jpg")))).isNull());
    }

    void loadsFromManyThreads()
    {
        const QString source = writeJpeg(path(QStringLiteral("threads.jpg")), 320, 240, {6, true, adobeLikeProfile()});
        QList<QSize> sizes(8);
        QList<QThread*> threads;
        for (int i = 0; i < sizes.size(); ++i) {
            threads.append(QThread::create([&, i] {
                const QSize request = i % 2 ? QSize(120, 160) : QSize(-1, -1);
                sizes[i] = loader()->drawable(descriptorOf(source), request, IMAGE_OPTION_DEFAULT).size();
                if (i == 5)
                    loader()->invalidateMetaData(descriptorOf(source));
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        for (int i = 0; i < sizes.size(); ++i)
            QCOMPARE(sizes.at(i), i % 2 ? QSize(120, 160) : QSize(240, 320));
    }
};

RK_REGISTER_TEST(TestRkImageLoader)
#include "TestRkImageLoader.moc"
