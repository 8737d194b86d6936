#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <utime.h>

#include "RkExiv2Wrapper.h"
#include "RkMetadataTestFiles.h"
#include "RkTestRegistry.h"

using namespace RkMetadataTestFiles;

namespace {
void setFileTime(const QString& path, qint64 seconds)
{
    struct utimbuf times;
    times.actime = time_t(seconds);
    times.modtime = time_t(seconds);
    ::utime(path.toUtf8().constData(), &times);
}

qint64 fileTime(const QString& path)
{
    struct stat status;
    ::stat(path.toUtf8().constData(), &status);
    return qint64(status.st_mtime);
}
} // namespace

class TestRkExiv2Wrapper : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    QString path(const QString& name) const { return myDir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        RkExiv2Wrapper::initializeExiv2();
    }

    void emptySources()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const RkExiv2Wrapper empty{QByteArray()};
        QCOMPARE(empty.unrotatedSize(), QSize(-1, -1));
        QVERIFY(empty.allData().isEmpty());

        // A file that is no image at all: Exiv2's "unknown type" stays quiet.
        const QByteArray words("Shopping list: apples, pears, plums and a loaf of bread.\n");
        const RkExiv2Wrapper text(QFileInfo(writeFile(path(QStringLiteral("notes.txt")), words)));
        QCOMPARE(text.unrotatedSize(), QSize(-1, -1));
        const RkExiv2Wrapper textBytes(words);
        QCOMPARE(textBytes.unrotatedSize(), QSize(-1, -1));
    }

    void missingFileIsReported()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^RkExiv2WrapperImpl::RkExiv2WrapperImpl\\(const "
                                                               "QString&\\) caught exception with errorCode=\\d+ msg=")));
        const RkExiv2Wrapper missing(path(QStringLiteral("missing.jpg")));
        QCOMPARE(missing.unrotatedSize(), QSize(-1, -1));
    }

    void writesWhatExiv2ReadsBack()
    {
        const QString file = writeFile(path(QStringLiteral("written.jpg")), jpegBytes(64, 48));
        setFileTime(file, 1600000000);
        RkExiv2Wrapper wrapper{QFileInfo(file)};
        QCOMPARE(wrapper.unrotatedSize(), QSize(64, 48));

        const QDateTime taken(QDate(2023, 12, 31), QTime(23, 59, 58));
        wrapper.setPictureTaken(taken);
        wrapper.setGeoPosition(RkGeoPosition(-0.5, 13.25));
        wrapper.setAdobeRating(7);
        wrapper.setVeboRating(3);
        wrapper.setVeboStaticScore(-12);
        wrapper.setIsFilmStrip(true);
        wrapper.setABOProhibitedBy(QStringLiteral("Labor Süd"));
        wrapper.setImageOrientation(IMAGE_ORIENTATION_ROTATE_90_CW);
        wrapper.setDigitalZoomRatio(1.23456);
        wrapper.setFlashUsed(true);
        wrapper.write(RkMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("Jane Doe"));
        wrapper.write(RkMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT), QStringLiteral("a day at the sea"));
        QVERIFY(wrapper.save(QFileInfo(file)));
        QCOMPARE(fileTime(file), 1600000000);

        // Exiv2 alone sees every key that the values stand for.
        QCOMPARE(exifText(file, "Exif.Photo.DateTimeOriginal"), QStringLiteral("2023:12:31 23:59:58"));
        QCOMPARE(iptcText(file, "Iptc.Application2.DateCreated"), QStringLiteral("2023-12-31"));
        QVERIFY(iptcText(file, "Iptc.Application2.TimeCreated").startsWith(QStringLiteral("23:59:58")));
        QCOMPARE(exifText(file, "Exif.GPSInfo.GPSLatitudeRef"), QStringLiteral("S"));
        QCOMPARE(exifText(file, "Exif.GPSInfo.GPSLatitude"), QStringLiteral("0/1 30/1 0/100000"));
        QCOMPARE(exifText(file, "Exif.GPSInfo.GPSLongitudeRef"), QStringLiteral("E"));
        QCOMPARE(exifText(file, "Exif.GPSInfo.GPSLongitude"), QStringLiteral("13/1 15/1 0/100000"));
        QCOMPARE(xmpText(file, "Xmp.xmp.Rating"), QStringLiteral("5"));
        QCOMPARE(exifText(file, "Exif.Image.Rating"), QStringLiteral("5"));
        QCOMPARE(exifText(file, "Exif.Image.RatingPercent"), QStringLiteral("99"));
        QCOMPARE(xmpText(file, "Xmp.MicrosoftPhoto.Rating"), QStringLiteral("99"));
        QCOMPARE(xmpText(file, "Xmp.VEBO.Rating"), QStringLiteral("3"));
        QCOMPARE(xmpText(file, "Xmp.VEBO.IsFilmStrip"), QStringLiteral("1"));
        QCOMPARE(exifText(file, "Exif.Image.Orientation"), QStringLiteral("6"));
        QCOMPARE(xmpText(file, "Xmp.tiff.Orientation"), QStringLiteral("6"));
        QCOMPARE(exifText(file, "Exif.Photo.DigitalZoomRatio"), QStringLiteral("12346/10000"));
        QCOMPARE(exifText(file, "Exif.Image.Copyright"), QStringLiteral("Jane Doe"));
        QCOMPARE(xmpText(file, "Xmp.xmpRights.Owner"), QStringLiteral("Jane Doe"));

        // A new wrapper over the file answers the same values.
        const RkExiv2Wrapper back{QFileInfo(file)};
        QCOMPARE(back.pictureTaken(), taken);
        QCOMPARE(back.geoPosition().latitude().decimalDegrees(), -0.5);
        QCOMPARE(back.geoPosition().longitude().decimalDegrees(), 13.25);
        QCOMPARE(back.adobeRating(), 5);
        QCOMPARE(back.veboRating(), 3);
        QCOMPARE(back.veboStaticScore(), -12);
        QVERIFY(back.isFilmStrip());
        QCOMPARE(back.aboProhibitedBy(), QStringLiteral("Labor Süd"));
        QCOMPARE(back.imageOrientation(), IMAGE_ORIENTATION_ROTATE_90_CW);
        QVERIFY(back.imageIsTiltedByMetadata());
        QCOMPARE(back.digitalZoomRatio(), 1.2346);
        QVERIFY(back.flashUsed());
        QCOMPARE(back.read(RkMetaDataField(META_DATA_FIELD_COPYRIGHT)), QStringLiteral("Jane Doe"));
        QCOMPARE(back.read(RkMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT)), QStringLiteral("a day at the sea"));
        QCOMPARE(back.allData().value(QStringLiteral("Xmp.VEBO.Rating")), QStringLiteral("3"));
    }

    void copiesAreIndependent()
    {
        const QString file = writeFile(path(QStringLiteral("shared.jpg")), jpegBytes());
        RkExiv2Wrapper first{QFileInfo(file)};
        first.setVeboRating(2);
        RkExiv2Wrapper second = first;
        second.setVeboRating(4);
        second.setPictureTaken(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(first.veboRating(), 2);
        QCOMPARE(second.veboRating(), 4);
        QVERIFY(!first.pictureTaken().isValid());
    }

    void adobeRatingPrecedence_data()
    {
        QTest::addColumn<int>("xmp");
        QTest::addColumn<int>("exif");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("expected");
        QTest::newRow("xmp wins") << 3 << 5 << -1 << 3;
        QTest::newRow("exif without xmp") << -1 << 5 << -1 << 5;
        QTest::newRow("nothing") << -1 << -1 << -1 << 0;
        QTest::newRow("out of range") << 9 << -1 << -1 << 5;
    }
    void adobeRatingPrecedence()
    {
        QFETCH(int, xmp);
        QFETCH(int, exif);
        QFETCH(int, percent);
        QFETCH(int, expected);
        const QString file = jpegWith(path(QStringLiteral("rating.jpg")), [&](Exiv2::Image& image) {
            if (xmp >= 0)
                image.xmpData()["Xmp.xmp.Rating"] = xmp;
            if (exif >= 0)
                image.exifData()["Exif.Image.Rating"] = uint16_t(exif);
            if (percent >= 0)
                image.exifData()["Exif.Image.RatingPercent"] = uint16_t(percent);
        });
        QCOMPARE(RkExiv2Wrapper(file).adobeRating(), expected);
    }

    void ratingWritesAreClamped()
    {
        RkExiv2Wrapper wrapper{jpegBytes()};
        wrapper.setAdobeRating(-2);
        const QHash<QString, QString> all = wrapper.allData();
        QCOMPARE(all.value(QStringLiteral("Xmp.xmp.Rating")), QStringLiteral("0"));
        QCOMPARE(all.value(QStringLiteral("Exif.Image.Rating")), QStringLiteral("0"));
        QCOMPARE(all.value(QStringLiteral("Exif.Image.RatingPercent")), QStringLiteral("0"));
        QCOMPARE(all.value(QStringLiteral("Xmp.MicrosoftPhoto.Rating")), QStringLiteral("0"));
        wrapper.setVeboRating(11);
        QCOMPARE(wrapper.veboRating(), 5);
    }

    void captureDatePrecedence()
    {
        const QString xmpOnly = jpegWith(path(QStringLiteral("xmpdate.jpg")), [](Exiv2::Image& image) {
            image.xmpData()["Xmp.exif.DateTimeOriginal"] = std::string("2020-06-01T14:30:00Z");
        });
        const QDateTime utc(QDate(2020, 6, 1), QTime(14, 30), Qt::UTC);
        QCOMPARE(RkExiv2Wrapper(xmpOnly).pictureTaken(), utc.toLocalTime());
        QCOMPARE(RkExiv2Wrapper(xmpOnly).pictureTaken().timeSpec(), Qt::LocalTime);

        const QString iptcOnly = jpegWith(path(QStringLiteral("iptcdate.jpg")), [](Exiv2::Image& image) {
            image.iptcData()["Iptc.Application2.DateCreated"] = std::string("2023-12-31");
        });
        QCOMPARE(RkExiv2Wrapper(iptcOnly).pictureTaken(), QDateTime(QDate(2023, 12, 31), QTime(0, 0)));

        QVERIFY(!RkExiv2Wrapper(jpegBytes()).pictureTaken().isValid());
    }

    void rotationSteps()
    {
        RkExiv2Wrapper wrapper{jpegBytes()};
        wrapper.setImageOrientation(IMAGE_ORIENTATION_NORMAL);
        QList<int> seen;
        for (int i = 0; i < 4; ++i) {
            wrapper.rotate(true);
            seen.append(int(wrapper.imageOrientation()));
        }
        QCOMPARE(seen, (QList<int>{6, 3, 8, 1}));
        wrapper.rotate(false);
        QCOMPARE(int(wrapper.imageOrientation()), 8);
        wrapper.setImageOrientation(IMAGE_ORIENTATION_MIRROR_HORIZONTAL);
        wrapper.rotate(true);
        QCOMPARE(int(wrapper.imageOrientation()), 2);
    }

    void zoomAndVendorFlags()
    {
        const QString file = jpegWith(path(QStringLiteral("zoom.jpg")), [](Exiv2::Image& image) {
            image.exifData()["Exif.Photo.DigitalZoomRatio"] = Exiv2::URational(1, 2);
            image.xmpData()["Xmp.VEBO.IsFilmStrip"] = std::string("true");
            image.xmpData()["Xmp.VEBO.vaultiqsExportedAt"] = std::string("0");
            image.xmpData()["Xmp.VEBO.vaultiqsPhotoId"] = std::string("abc-123");
        });
        const RkExiv2Wrapper wrapper(file);
        QCOMPARE(wrapper.digitalZoomRatio(), 1.0);
        QVERIFY(!wrapper.isFilmStrip());
        QVERIFY(!wrapper.vaultiqsExportDate().isValid());
        QCOMPARE(wrapper.vaultiqsPhotoId(), QStringLiteral("abc-123"));
        QCOMPARE(RkExiv2Wrapper(jpegBytes()).digitalZoomRatio(), 1.0);

        const QString exported = jpegWith(path(QStringLiteral("exported.jpg")), [](Exiv2::Image& image) {
            image.xmpData()["Xmp.VEBO.vaultiqsExportedAt"] = std::string("1700000000");
        });
        QCOMPARE(RkExiv2Wrapper(exported).vaultiqsExportDate(), QDateTime::fromSecsSinceEpoch(1700000000));
    }

    void genericReadDropsQualifiers()
    {
        const QString file = jpegWith(path(QStringLiteral("fields.jpg")), [](Exiv2::Image& image) {
            image.exifData()["Exif.Photo.UserComment"] = std::string("charset=Ascii  holiday ");
            image.xmpData()["Xmp.dc.description"] = std::string("lang=x-default Beach");
            image.xmpData()["Xmp.dc.subject"] = std::string("sea");
            image.iptcData()["Iptc.Application2.Keywords"] = std::string("iptc first");
        });
        const RkExiv2Wrapper wrapper(file);
        QCOMPARE(wrapper.read(RkMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT)), QStringLiteral("holiday"));
        QCOMPARE(wrapper.read(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)), QStringLiteral("Beach"));
        QCOMPARE(wrapper.read(RkMetaDataField(META_DATA_FIELD_KEYWORDS)), QStringLiteral("iptc first"));
        QCOMPARE(wrapper.read(RkMetaDataField(META_DATA_FIELD_RATING)), QString());
    }

    void formatWithoutMetadataIsLeftAlone()
    {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = path(QStringLiteral("plain.bmp"));
        QVERIFY(image.save(file, "BMP"));
        const QByteArray before = readFile(file);
        RkExiv2Wrapper wrapper{QFileInfo(file)};
        QCOMPARE(wrapper.unrotatedSize(), QSize(16, 8));
        wrapper.setVeboRating(4);
        QVERIFY(!wrapper.save(QFileInfo(file)));
        QCOMPARE(readFile(file), before);
    }

    void savingIntoBuffers()
    {
        RkExiv2Wrapper wrapper;
        wrapper.write(RkMetaDataField(META_DATA_FIELD_AUTHOR), QStringLiteral("Max"));

        QBuffer notAnImage;
        const QByteArray words("Shopping list: apples, pears, plums and a loaf of bread.\n");
        notAnImage.setData(words);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^caught exception with errorCode=12")));
        QVERIFY(wrapper.save(&notAnImage));
        QCOMPARE(notAnImage.data(), words);

        QBuffer jpeg;
        jpeg.setData(jpegBytes());
        QVERIFY(wrapper.save(&jpeg));
        const RkExiv2Wrapper back(jpeg.data());
        QCOMPARE(back.read(RkMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Max"));
        QCOMPARE(back.unrotatedSize(), QSize(64, 48));
    }

    void thumbnailRoundTrip()
    {
        RkExiv2Wrapper wrapper{jpegBytes(640, 480)};
        const QByteArray small = jpegBytes(16, 12, Qt::blue);
        wrapper.writeThumbnail(small);
        QBuffer buffer;
        buffer.setData(jpegBytes(640, 480));
        QVERIFY(wrapper.save(&buffer));
        const RkExiv2Wrapper back(buffer.data());
        QByteArray extracted;
        QVERIFY(back.extractThumbnailData(extracted));
        QCOMPARE(back.thumbnail().size(), QSize(16, 12));
        RkExiv2Wrapper erased = back;
        erased.eraseThumbnail();
        QVERIFY(!erased.extractThumbnailData(extracted));
        QVERIFY(back.extractThumbnailData(extracted));
    }

    void iccProfile()
    {
        RkExiv2Wrapper wrapper{jpegWith(path(QStringLiteral("adobe.jpg")), [](Exiv2::Image& image) {
            image.exifData()["Exif.Iop.InteroperabilityIndex"] = std::string("R03");
        })};
        QVERIFY(wrapper.isAdobeRGB());
        QVERIFY(wrapper.hasIccData());
        QVERIFY(wrapper.iccData().isEmpty());
        wrapper.setIccData(QByteArray("profile bytes"));
        QVERIFY(!wrapper.isAdobeRGB());
        QVERIFY(wrapper.hasIccData());
        QCOMPARE(wrapper.iccData(), QByteArray("profile bytes"));
    }

    // Several threads reading photos with XMP at once: Exiv2's XMP toolkit is
    // prepared for threads before the first of them parses a packet.
    void readsFromManyThreads()
    {
        RkExiv2Wrapper source{jpegBytes()};
        source.setVeboRating(4);
        source.write(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION), QStringLiteral("shared"));
        QBuffer buffer;
        buffer.setData(jpegBytes());
        QVERIFY(source.save(&buffer));
        const QByteArray bytes = buffer.data();

        std::atomic<int> good{0};
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            threads.append(QThread::create([&] {
                for (int i = 0; i < 20; ++i) {
                    RkExiv2Wrapper wrapper(bytes);
                    if (wrapper.veboRating() == 4
                        && wrapper.read(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)) == QLatin1String("shared"))
                        ++good;
                    wrapper.setVeboDynamicScore(i);
                }
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(good.load(), 160);
    }
};

RK_REGISTER_TEST(TestRkExiv2Wrapper)
#include "TestRkExiv2Wrapper.moc"
