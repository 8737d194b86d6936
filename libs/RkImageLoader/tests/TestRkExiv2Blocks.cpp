#include <QTest>

#include "RkExiv2ExifData.h"
#include "RkExiv2IccData.h"
#include "RkExiv2IptcData.h"
#include "RkExiv2Wrapper.h"
#include "RkExiv2XmpData.h"
#include "RkMetadataTestFiles.h"
#include "RkTestRegistry.h"

using namespace RkMetadataTestFiles;

namespace {
// An opened in-memory JPEG whose blocks the test fills directly.
struct MemoryImage
{
    QByteArray bytes = jpegBytes(32, 24);
    std::unique_ptr<Exiv2::Image> image{
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()))
            .release()};
};

RkExiv2ExifData exifWith(const std::function<void(Exiv2::ExifData&)>& fill)
{
    MemoryImage memory;
    fill(memory.image->exifData());
    return RkExiv2ExifData(*memory.image);
}

RkExiv2IptcData iptcWith(const std::function<void(Exiv2::IptcData&)>& fill)
{
    MemoryImage memory;
    fill(memory.image->iptcData());
    return RkExiv2IptcData(*memory.image);
}

void setValue(Exiv2::ExifData& data, const char* key, Exiv2::TypeId type, const char* text)
{
    Exiv2::Value::AutoPtr value = Exiv2::Value::create(type);
    value->read(text);
    data.add(Exiv2::ExifKey(key), value.get());
}

QString canonList(int count, int first = 156, int second = 35, int size = 78)
{
    QStringList values;
    for (int i = 0; i < size; ++i) {
        int v = 0;
        if (i == 0) v = first;
        else if (i == 1) v = second;
        else if (i == 2) v = count;
        else if (i == 3) v = 1000;
        else if (i == 4) v = 1000;
        else if (i >= 8) v = 65536 - 100 + i;
        values.append(QString::number(v));
    }
    return values.join(QLatin1Char(' '));
}
} // namespace

class TestRkExiv2Blocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RkExiv2Wrapper::initializeExiv2(); }

    void gpsCoordinates_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("degrees");
        QTest::newRow("south half degree") << "S" << "0/1 30/1 0/100000" << -0.5;
        QTest::newRow("north with seconds") << "N" << "52/1 30/1 36/1" << 52.51;
        QTest::newRow("minutes carry seconds") << "N" << "10/1 30/2 0/1" << 10.25;
        QTest::newRow("odd minutes carry seconds") << "N" << "10/1 61/2 0/1" << 10.0 + 30.5 / 60.0;
        QTest::newRow("two components") << "N" << "10/1 30/1" << 720.0;
        QTest::newRow("zero denominator in degrees") << "N" << "10/0 30/1 0/1" << 720.0;
        QTest::newRow("zero denominator in minutes") << "N" << "10/1 30/0 0/1" << 720.0;
        QTest::newRow("empty reference") << "" << "10/1 30/1 0/1" << 720.0;
    }
    void gpsCoordinates()
    {
        QFETCH(QString, reference);
        QFETCH(QString, value);
        QFETCH(double, degrees);
        const RkExiv2ExifData exif = exifWith([&](Exiv2::ExifData& data) {
            if (!reference.isEmpty())
                data["Exif.GPSInfo.GPSLatitudeRef"] = reference.toStdString();
            setValue(data, "Exif.GPSInfo.GPSLatitude", Exiv2::unsignedRational, qPrintable(value));
        });
        QVERIFY(qAbs(exif.getGPSArc("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef") - degrees) < 1e-9);
    }

    void gpsRoundTrip()
    {
        RkExiv2ExifData exif;
        exif.setGeoPosition(RkGeoPosition(-0.5, -120.25));
        QCOMPARE(exif.readString("Exif.GPSInfo.GPSLatitudeRef"), QStringLiteral("S"));
        QCOMPARE(exif.readString("Exif.GPSInfo.GPSLatitude"), QStringLiteral("0/1 30/1 0/100000"));
        QCOMPARE(exif.readString("Exif.GPSInfo.GPSLongitudeRef"), QStringLiteral("W"));
        const RkGeoPosition back = exif.geoPosition();
        QCOMPARE(back.latitude().decimalDegrees(), -0.5);
        QCOMPARE(back.longitude().decimalDegrees(), -120.25);
        // An invalid position leaves what was there.
        exif.setGeoPosition(RkGeoPosition());
        QCOMPARE(exif.readString("Exif.GPSInfo.GPSLatitudeRef"), QStringLiteral("S"));
        QVERIFY(!RkExiv2ExifData().geoPosition().isValid());
    }

    void canonFaces_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("faces");
        QTest::newRow("two faces") << canonList(2) << 2;
        QTest::newRow("twelve limited to eight") << canonList(12) << 8;
        QTest::newRow("77 values") << canonList(2, 156, 35, 77) << 0;
        QTest::newRow("79 values") << canonList(2, 156, 35, 79) << 0;
        QTest::newRow("other first value") << canonList(2, 155) << 0;
        QTest::newRow("no faces") << canonList(0) << 0;
    }
    void canonFaces()
    {
        QFETCH(QString, list);
        QFETCH(int, faces);
        const RkExiv2ExifData exif = exifWith([&](Exiv2::ExifData& data) {
            setValue(data, "Exif.Canon.0x0024", Exiv2::unsignedShort, qPrintable(list));
        });
        const RkFacePositions positions = exif.facePositions(QSize(4000, 3000));
        QCOMPARE(positions.count(), faces);
        if (faces > 0) {
            QCOMPARE(positions.facePositions().first().engine(), faceDetectionEngineExifCanon);
            // Centre 500 + 65536 - (65536 - 100 + 8) = 592, 500 + 65536 - (65536 - 100 + 9) = 591.
            QCOMPARE(positions.facePositions().first().centerStretched(QSize(1000, 1000)), QPoint(592, 591));
        }
    }

    void fujifilmFacesComeFirst()
    {
        const RkExiv2ExifData both = exifWith([](Exiv2::ExifData& data) {
            setValue(data, "Exif.Canon.0x0024", Exiv2::unsignedShort, qPrintable(canonList(3)));
            setValue(data, "Exif.Fujifilm.0x4100", Exiv2::unsignedShort, "2");
            setValue(data, "Exif.Fujifilm.0x4103", Exiv2::unsignedShort, "0 0 99 49 100 100 199 199");
        });
        const RkFacePositions fuji = both.facePositions(QSize(1000, 500));
        QCOMPARE(fuji.count(), 2);
        QCOMPARE(fuji.facePositions().first().engine(), faceDetectionEngineExifFuji);
        QCOMPARE(fuji.facePositions().first().rect(), QRectF(0.0, 0.0, 0.1, 0.1));

        const RkExiv2ExifData shortList = exifWith([](Exiv2::ExifData& data) {
            setValue(data, "Exif.Canon.0x0024", Exiv2::unsignedShort, qPrintable(canonList(3)));
            setValue(data, "Exif.Fujifilm.0x4100", Exiv2::unsignedShort, "2");
            setValue(data, "Exif.Fujifilm.0x4103", Exiv2::unsignedShort, "0 0 99 49 100 100 199");
        });
        const RkFacePositions canon = shortList.facePositions(QSize(1000, 500));
        QCOMPARE(canon.count(), 3);
        QCOMPARE(canon.facePositions().first().engine(), faceDetectionEngineExifCanon);
    }

    // Exiv2's encoder leaves out items above 4 KB by itself, so the block is
    // made too large by many items below that.
    void exifGuardDropsProfileFirst()
    {
        Exiv2::ExifData data;
        auto addItem = [&data](int tag, int size, char fill) {
            Exiv2::DataValue value(Exiv2::undefined);
            const std::string bytes(size_t(size), fill);
            value.read(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()));
            data.add(Exiv2::ExifKey(QStringLiteral("Exif.Image.0x%1").arg(tag, 4, 16).toStdString()), &value);
        };
        for (int i = 0; i < 16; ++i)
            addItem(0xc800 + i, 4000, char('a' + i));
        Exiv2::DataValue profile(Exiv2::undefined);
        const std::string profileBytes(4090, 'p');
        profile.read(reinterpret_cast<const Exiv2::byte*>(profileBytes.data()), long(profileBytes.size()));
        data.add(Exiv2::ExifKey("Exif.Image.InterColorProfile"), &profile);
        QVERIFY(RkExiv2ExifData::exifDataSize(data) > 65535);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exifData is to large.*InterColorProfile")));
        RkExiv2ExifData::makeSureExifDataIsLessThan64k(data);
        QCOMPARE(long(data.count()), 16L);
        QVERIFY(RkExiv2ExifData::exifDataSize(data) <= 65534);

        // Without a profile the largest items go, one by one.
        addItem(0xc900, 4001, 'x');
        addItem(0xc901, 4002, 'y');
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exifData is to large.*0xc901")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("exifData is to large.*0xc900")));
        RkExiv2ExifData::makeSureExifDataIsLessThan64k(data);
        QVERIFY(RkExiv2ExifData::exifDataSize(data) <= 65534);
        QCOMPARE(long(data.count()), 16L);
    }

    void exifReads()
    {
        const RkExiv2ExifData exif = exifWith([](Exiv2::ExifData& data) {
            data["Exif.Iop.InteroperabilityIndex"] = std::string("R03 ");
            data["Exif.Photo.DateTimeOriginal"] = std::string("2020:06:01 14:30:00");
            data["Exif.Photo.DateTimeDigitized"] = std::string("2020:06:01 14:30:00Z");
            data["Exif.Image.Rating"] = uint16_t(4);
        });
        QVERIFY(exif.isAdobeRGB());
        QCOMPARE(exif.dateTime("Exif.Photo.DateTimeOriginal"), QDateTime(QDate(2020, 6, 1), QTime(14, 30)));
        QCOMPARE(exif.dateTime("Exif.Photo.DateTimeDigitized"), QDateTime(QDate(2020, 6, 1), QTime(14, 30)));
        QCOMPARE(exif.dateTime("Exif.Photo.DateTimeDigitized").timeSpec(), Qt::LocalTime);
        QCOMPARE(exif.readRational("Exif.Image.Rating"), RkRational(0, 1));
        QCOMPARE(exif.readRational("Exif.Photo.ExposureTime"), RkRational(0, 1));
        QCOMPARE(exif.readInt("Exif.Image.Rating"), 4);
        QCOMPARE(exif.readInt("Exif.Image.Missing"), 0);
        QVERIFY(!exifWith([](Exiv2::ExifData& data) {
                     data["Exif.Iop.InteroperabilityIndex"] = std::string("r03");
                 }).isAdobeRGB());
        const QStringList dump = exif.debugOutput();
        QCOMPARE(dump.size(), 5);
        QVERIFY(dump.last().startsWith(QStringLiteral("EXIF total size: ")));
    }

    void exifSetterOfUnknownKeyIsReported()
    {
        RkExiv2ExifData exif;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^void RkExiv2ExifData::setString\\(const char\\*, const "
                                                               "QString&\\) caught exception with errorCode=")));
        exif.setString("Exif.NoSuchGroup.Thing", QStringLiteral("x"));
        QVERIFY(exif.allData().isEmpty());
    }

    void iptcBlock()
    {
        const RkExiv2IptcData twice = iptcWith([](Exiv2::IptcData& data) {
            data.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), Exiv2::Value::create(Exiv2::string).get());
            data.begin()->setValue(std::string("a"));
            Exiv2::StringValue b("b");
            data.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &b);
        });
        QCOMPARE(twice.readString("Iptc.Application2.Keywords"), QStringLiteral("a"));
        QCOMPARE(twice.allData().value(QStringLiteral("Iptc.Application2.Keywords")), QStringLiteral("b"));

        RkExiv2IptcData iptc;
        iptc.setDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated",
                         QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
        QCOMPARE(iptc.readString("Iptc.Application2.DateCreated"), QStringLiteral("2023-12-31"));
        QVERIFY(iptc.readString("Iptc.Application2.TimeCreated").startsWith(QStringLiteral("23:59:58")));
        QCOMPARE(iptc.dateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated"),
                 QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));

        RkExiv2IptcData onlyTime;
        onlyTime.writeString("Iptc.Application2.TimeCreated", QStringLiteral("10:00:00"));
        QVERIFY(!onlyTime.dateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated").isValid());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^void RkExiv2IptcData::writeString")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Parameters:")));
        iptc.writeString("Iptc.Application2.NoSuchDataset", QStringLiteral("x"));
        QCOMPARE(iptc.allData().size(), 2);
    }

    void iptcLanguageAlternative()
    {
        RkExiv2IptcData iptc;
        iptc.writeString("Iptc.Application2.Caption", QStringLiteral("lang=\"x-default\" Foo, lang=\"x-repair\" Bar"));
        QCOMPARE(iptc.stringWithLocale("Iptc.Application2.Caption"), QStringLiteral("Foo"));
        QCOMPARE(iptc.stringWithLocale("Iptc.Application2.Headline"), QString());
    }

    void iccBlock()
    {
        QVERIFY(RkExiv2IccData(QByteArray()).isEmpty());
        MemoryImage memory;
        Exiv2::DataValue profile(Exiv2::undefined);
        const std::string bytes = "exif profile";
        profile.read(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()));
        memory.image->exifData().add(Exiv2::ExifKey("Exif.Image.InterColorProfile"), &profile);
        const RkExiv2ExifData exif(*memory.image);
        const RkExiv2IccData icc(*memory.image, exif);
        QCOMPARE(icc.asByteArray(), QByteArray("exif profile"));
        RkExiv2IccData copy = icc;
        QCOMPARE(copy.asByteArray(), icc.asByteArray());
    }

    void xmpBlock()
    {
        RkExiv2XmpData xmp;
        QCOMPARE(xmp.adobeRating(), -1);
        xmp.setInt("Xmp.xmp.Rating", 3);
        QCOMPARE(xmp.adobeRating(), 3);

        xmp.setInt("Xmp.dc.title", 5);
        xmp.setString("Xmp.dc.title", QStringLiteral("Title"));
        QCOMPARE(xmp.readString("Xmp.dc.title"), QStringLiteral("lang=\"x-default\" Title"));
        QCOMPARE(xmp.readStringWithLocale("Xmp.dc.title"), QStringLiteral("Title"));

        xmp.setStringList("Xmp.dc.subject", {QStringLiteral("one"), QStringLiteral(" two   words "), QStringLiteral("three")});
        QCOMPARE(xmp.readString("Xmp.dc.subject"), QStringLiteral("one, two words, three"));
        xmp.setStringList("Xmp.dc.subject", {});
        QVERIFY(!xmp.hasXMPKey(QStringLiteral("Xmp.dc.subject")));

        xmp.setStringWithLocale("Xmp.dc.description", QStringLiteral("lang=\"x-default\" Hello, lang=\"x-repair\" Bad"));
        QCOMPARE(xmp.readStringWithLocale("Xmp.dc.description"), QStringLiteral("Hello"));

        xmp.setString("Xmp.exif.DateTimeOriginal", QStringLiteral("2020-06-01T14:30:00Z"));
        QCOMPARE(xmp.dateTime("Xmp.exif.DateTimeOriginal"), QDateTime(QDate(2020, 6, 1), QTime(14, 30), Qt::UTC));

        xmp.setIntList("Xmp.VEBO.StaticScore", {3, 4, 5});
        QCOMPARE(xmp.readIntList("Xmp.VEBO.StaticScore"), (QList<int>{3, 4, 5}));
        QCOMPARE(xmp.readReal("Xmp.VEBO.Missing"), 0.0);
    }

    void xmpGuard()
    {
        Exiv2::XmpData data;
        for (int i = 0; i < 8; ++i)
            data[QStringLiteral("Xmp.VEBO.Filler%1").arg(i).toStdString()] = std::string(10000 + i, char('a' + i));
        QVERIFY(RkExiv2XmpData::xmpDataSize(data) > 80000);
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^xmpData is to large")));
        RkExiv2XmpData::makeSureXmpDataIsLessThan64k(data);
        QVERIFY(RkExiv2XmpData::xmpDataSize(data) <= 65534);
        QCOMPARE(long(data.count()), 6L);
        QVERIFY(data.findKey(Exiv2::XmpKey("Xmp.VEBO.Filler7")) == data.end());
        QVERIFY(data.findKey(Exiv2::XmpKey("Xmp.VEBO.Filler0")) != data.end());
    }

    void describeErrorSkipsUnknownTypes()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("silent")));
        RkExiv2AbstractData::describeError(QStringLiteral("silent"), Exiv2::Error(Exiv2::kerMemoryContainsUnknownImageType));
        RkExiv2AbstractData::describeError(QStringLiteral("silent"), Exiv2::Error(Exiv2::kerFileContainsUnknownImageType));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^loud caught exception with errorCode=13 msg=")));
        RkExiv2AbstractData::describeError(QStringLiteral("loud"), Exiv2::Error(Exiv2::ErrorCode(13)));
    }
};

RK_REGISTER_TEST(TestRkExiv2Blocks)
#include "TestRkExiv2Blocks.moc"
