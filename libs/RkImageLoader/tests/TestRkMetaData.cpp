#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "RkMetaData.h"
#include "RkMetadataTestFiles.h"
#include "RkTestRegistry.h"

using namespace RkMetadataTestFiles;

namespace {
QImage thumbnailWithBars(int width, int height, int barHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(QRect(0, barHeight, width, height - 2 * barHeight), QColor(230, 230, 230));
    painter.end();
    return image;
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}
} // namespace

class TestRkMetaData : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void copiesKeepTheirValues()
    {
        const QString file = writeFile(myDir.filePath(QStringLiteral("copy.jpg")), jpegBytes());
        RkMetaData changed{QFileInfo(file)};
        const RkMetaData before = changed;
        changed.setAdobeRating(4);
        QCOMPARE(changed.adobeRating(), 4);
        QCOMPARE(before.adobeRating(), 0);
        QCOMPARE(before.unrotatedSize(), QSize(64, 48));
    }

    void fieldsByKeyList()
    {
        const QString both = jpegWith(myDir.filePath(QStringLiteral("keywords.jpg")), [](Exiv2::Image& image) {
            image.iptcData()["Iptc.Application2.Keywords"] = std::string("from iptc");
            image.xmpData()["Xmp.dc.subject"] = std::string("from xmp");
        });
        QCOMPARE(RkMetaData(QFileInfo(both)).read(RkMetaDataField(META_DATA_FIELD_KEYWORDS)), QStringLiteral("from iptc"));
        const QString xmpOnly = jpegWith(myDir.filePath(QStringLiteral("subjects.jpg")), [](Exiv2::Image& image) {
            image.xmpData()["Xmp.dc.subject"] = std::string("from xmp");
        });
        QCOMPARE(RkMetaData(QFileInfo(xmpOnly)).read(RkMetaDataField(META_DATA_FIELD_KEYWORDS)), QStringLiteral("from xmp"));

        RkMetaData metaData{QFileInfo(xmpOnly)};
        metaData.write(RkMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("Studio"));
        metaData.write(RkMetaDataField(META_DATA_FIELD_RATING), QStringLiteral("5"));
        QCOMPARE(metaData.read(RkMetaDataField(META_DATA_FIELD_RATING)), QString());
        QVERIFY(metaData.save(QFileInfo(xmpOnly)));
        QCOMPARE(exifText(xmpOnly, "Exif.Image.Copyright"), QStringLiteral("Studio"));
        QCOMPARE(xmpText(xmpOnly, "Xmp.xmpRights.Owner"), QStringLiteral("Studio"));
    }

    void fromMap_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<bool>("hasPosition");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("latitude only") << QVariantMap{{"gpsLatitudeInDegreesNorth", 50.1}} << true << 50.1 << 0.0;
        QTest::newRow("both zero") << QVariantMap{{"gpsLatitudeInDegreesNorth", 0.0}, {"gpsLongitudeInDegreesEast", 0.0}}
                                   << false << 0.0 << 0.0;
        QTest::newRow("both") << QVariantMap{{"gpsLatitudeInDegreesNorth", -33.5}, {"gpsLongitudeInDegreesEast", 151.25}}
                              << true << -33.5 << 151.25;
    }
    void fromMap()
    {
        QFETCH(QVariantMap, values);
        QFETCH(bool, hasPosition);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        values.insert(QStringLiteral("copyright"), QStringLiteral("Cloud"));
        values.insert(QStringLiteral("author"), QString());
        const RkMetaData metaData(values);
        QCOMPARE(metaData.read(RkMetaDataField(META_DATA_FIELD_COPYRIGHT)), QStringLiteral("Cloud"));
        QCOMPARE(metaData.read(RkMetaDataField(META_DATA_FIELD_AUTHOR)), QString());
        QCOMPARE(metaData.unrotatedSize(), QSize(-1, -1));
        QCOMPARE(metaData.geoPosition().isValid(), hasPosition);
        if (hasPosition) {
            QCOMPARE(metaData.geoPosition().latitude().decimalDegrees(), latitude);
            QVERIFY(qAbs(metaData.geoPosition().longitude().decimalDegrees() - longitude) < 1e-6);
        }
    }

    void thumbnailFitting_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QImage>("thumbnail");
        QTest::addColumn<int>("option");
        QTest::addColumn<QSize>("expected");
        const QImage plain = thumbnailWithBars(160, 120, 0);
        const QImage barred = thumbnailWithBars(160, 120, 16);
        QTest::newRow("same proportion") << QSize(4000, 3000) << plain << 0 << QSize(160, 120);
        // Content 160 x 88: 10 x 160 / 88 rounds to 18, as 10 x 6000 / 3376 does.
        QTest::newRow("bars cut off") << QSize(6000, 3376) << barred << 0 << QSize(160, 88);
        QTest::newRow("centre cut") << QSize(6000, 3376) << plain << 1 << QSize(145, 82);
        QTest::newRow("no fit without option") << QSize(6000, 3376) << plain << 0 << QSize();
    }
    void thumbnailFitting()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QImage, thumbnail);
        QFETCH(int, option);
        QFETCH(QSize, expected);
        RkExiv2Wrapper withThumbnail{jpegBytes(64, 48)};
        withThumbnail.writeThumbnail(jpegOf(thumbnail));
        QBuffer buffer;
        buffer.setData(jpegBytes(64, 48));
        QVERIFY(withThumbnail.save(&buffer));
        const QString file = writeFile(myDir.filePath(QStringLiteral("thumb.jpg")), buffer.data());
        RkMetaData metaData{QFileInfo(file)};
        metaData.forceSetSize(imageSize);
        const QImage fitted = metaData.thumbnail(RkImageOption(option));
        if (expected.isValid())
            QCOMPARE(fitted.size(), expected);
        else
            QVERIFY(fitted.isNull());
    }

    void darkThumbnailHasNoContent()
    {
        QImage dark(40, 30, QImage::Format_RGB32);
        dark.fill(Qt::black);
        QCOMPARE(RkMetaData::contentRect(dark), QRect());
        QCOMPARE(RkMetaData::contentRect(thumbnailWithBars(160, 120, 16)), QRect(0, 16, 160, 88));
    }

    void settingAThumbnail()
    {
        RkMetaData metaData;
        QImage small(32, 24, QImage::Format_RGB32);
        small.fill(Qt::green);
        metaData.forceSetSize(QSize(320, 240));
        metaData.setThumbnail(small);
        QCOMPARE(metaData.thumbnail(IMAGE_OPTION_DEFAULT).size(), QSize(32, 24));
        metaData.eraseThumbnail();
        QVERIFY(metaData.thumbnail(IMAGE_OPTION_DEFAULT).isNull());
    }

    void captureTimeIsCachedAndSet()
    {
        const QString file = jpegWith(myDir.filePath(QStringLiteral("taken.jpg")), [](Exiv2::Image& image) {
            image.exifData()["Exif.Photo.DateTimeOriginal"] = std::string("2019:05:04 03:02:01");
        });
        RkMetaData metaData{QFileInfo(file)};
        QCOMPARE(metaData.pictureTaken(), QDateTime(QDate(2019, 5, 4), QTime(3, 2, 1)));
        const RkMetaData copy = metaData;
        metaData.setPictureTaken(QDateTime(QDate(2020, 1, 1), QTime(0, 0, 1)));
        QCOMPARE(metaData.pictureTaken(), QDateTime(QDate(2020, 1, 1), QTime(0, 0, 1)));
        QCOMPARE(copy.pictureTaken(), QDateTime(QDate(2019, 5, 4), QTime(3, 2, 1)));
    }

    void formatWithoutExiv2GetsLoaderSize()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // TIFF metadata is left to the image readers.
        const QString file = myDir.filePath(QStringLiteral("picture.tif"));
        if (!image.save(file, "TIFF"))
            QSKIP("no TIFF writer (qt6-image-formats-plugins)");
        QCOMPARE(RkMetaData(QFileInfo(file)).unrotatedSize(), QSize(30, 20));
    }
};

RK_REGISTER_TEST(TestRkMetaData)
#include "TestRkMetaData.moc"
