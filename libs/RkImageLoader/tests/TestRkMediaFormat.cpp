#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkImageLoaderConfig.h"
#include "RkMediaFormat.h"
#include "RkMediaFormatList.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkMediaFormatEnum)

namespace {
void expectUnknownWarning()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RkMediaFormat no RkMediaFormat for ")));
}
} // namespace

class TestRkMediaFormat : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void initTestCase()
    {
        const QString path = myDir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<imageloader><jpg compression=\"-85\"/></imageloader>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(path));
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("upper case") << QStringLiteral("JPG") << qint64(MEDIA_FORMAT_JPEG);
        QTest::newRow("blanks") << QStringLiteral("  jpeg ") << qint64(MEDIA_FORMAT_JPEG);
        QTest::newRow("pattern") << QStringLiteral("*.jpg") << qint64(MEDIA_FORMAT_JPEG);
        QTest::newRow("pattern upper") << QStringLiteral("*.JPEG") << qint64(MEDIA_FORMAT_JPEG);
        QTest::newRow("list") << QStringLiteral("jpg,png") << qint64(0x1100);
        QTest::newRow("quicktime") << QStringLiteral("quicktime") << qint64(MEDIA_FORMAT_MOV);
        QTest::newRow("64-bit psd") << QStringLiteral("psd") << qint64(0x200000000000LL);
        QTest::newRow("heif") << QStringLiteral("heif") << qint64(MEDIA_FORMAT_HEIC);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("gz") << QStringLiteral("gz") << qint64(0);
        QTest::newRow("jpg2") << QStringLiteral("jpg2") << qint64(0);
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        if (value == 0)
            expectUnknownWarning();
        QCOMPARE(static_cast<qint64>(RkMediaFormat(text).fileFormatEnum()), value);
        if (value == 0)
            expectUnknownWarning();
        QCOMPARE(static_cast<qint64>(RkMediaFormat(text.toUtf8()).fileFormatEnum()), value);
    }

    void combinedValues()
    {
        const RkMediaFormat both(QStringLiteral("jpg,png"));
        QVERIFY(!both.isBitmap());
        QCOMPARE(both.fileExtensions(), (QStringList{QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("png")}));
        QCOMPARE(both.supportedAlphaCannel(), ALPHA_CHANNEL_UNKNOWN);
        QVERIFY(both.defaultExtension().isEmpty());
        QVERIFY(both.isValid());
    }

    void fileNames()
    {
        QCOMPARE(RkMediaFormat(QFileInfo(QStringLiteral("/x/holiday.tar.JPEG"))).fileFormatEnum(), MEDIA_FORMAT_JPEG);
        expectUnknownWarning();
        QCOMPARE(RkMediaFormat(QFileInfo(QStringLiteral("/x/holiday"))).fileFormatEnum(), MEDIA_FORMAT_UNKNOWN);
    }

    void mimeTypes_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("warns");
        QTest::newRow("image/jpeg") << QStringLiteral("image/jpeg") << qint64(MEDIA_FORMAT_JPEG) << false;
        QTest::newRow("video/quicktime") << QStringLiteral("video/quicktime") << qint64(MEDIA_FORMAT_MOV) << false;
        QTest::newRow("image default") << QStringLiteral("image/x-unknown") << qint64(MEDIA_FORMAT_JPEG) << true;
        QTest::newRow("video default") << QStringLiteral("video/x-unknown") << qint64(MEDIA_FORMAT_MP4) << true;
        QTest::newRow("other") << QStringLiteral("application/pdf") << qint64(0) << true;
        QTest::newRow("bare text") << QStringLiteral("png") << qint64(MEDIA_FORMAT_PNG) << false;
    }
    void mimeTypes()
    {
        QFETCH(QString, mime);
        QFETCH(qint64, value);
        QFETCH(bool, warns);
        if (warns)
            expectUnknownWarning();
        const RkMediaFormat result = RkMediaFormat::fromMimeType(mime, RkMediaFormat(MEDIA_FORMAT_JPEG), RkMediaFormat(MEDIA_FORMAT_MP4));
        QCOMPARE(static_cast<qint64>(result.fileFormatEnum()), value);
    }

    void properties_data()
    {
        QTest::addColumn<RkMediaFormatEnum>("format");
        QTest::addColumn<QString>("kinds"); // v video, r raw, b bitmap, s svg, m metadata, o soft rotate, f fast copy, c convert, e exiv2
        QTest::addColumn<int>("alpha");
        QTest::addColumn<RkMediaFormatEnum>("saveAs");
        QTest::newRow("jpeg") << MEDIA_FORMAT_JPEG << "bmoe" << 1 << MEDIA_FORMAT_JPEG;
        QTest::newRow("png") << MEDIA_FORMAT_PNG << "bmoe" << 4 << MEDIA_FORMAT_PNG;
        QTest::newRow("tiff") << MEDIA_FORMAT_TIFF << "bm" << 4 << MEDIA_FORMAT_PNG;
        QTest::newRow("gif") << MEDIA_FORMAT_GIF << "be" << 2 << MEDIA_FORMAT_PNG;
        QTest::newRow("xpm") << MEDIA_FORMAT_XPM << "be" << 2 << MEDIA_FORMAT_PNG;
        QTest::newRow("bmp") << MEDIA_FORMAT_BMP << "be" << 1 << MEDIA_FORMAT_JPEG;
        QTest::newRow("heic") << MEDIA_FORMAT_HEIC << "bf" << 0 << MEDIA_FORMAT_JPEG;
        QTest::newRow("cr2") << MEDIA_FORMAT_CR2 << "rbfe" << 0 << MEDIA_FORMAT_JPEG;
        QTest::newRow("rw2") << MEDIA_FORMAT_RW2 << "rbfe" << 0 << MEDIA_FORMAT_JPEG;
        QTest::newRow("svg") << MEDIA_FORMAT_SVG << "se" << 4 << MEDIA_FORMAT_SVG;
        QTest::newRow("mp4") << MEDIA_FORMAT_MP4 << "vfe" << 0 << MEDIA_FORMAT_MP4;
        QTest::newRow("mov") << MEDIA_FORMAT_MOV << "vfe" << 0 << MEDIA_FORMAT_MOV;
        QTest::newRow("avi") << MEDIA_FORMAT_AVI << "vfce" << 1 << MEDIA_FORMAT_AVI;
        QTest::newRow("ogg") << MEDIA_FORMAT_OGG << "vfce" << 1 << MEDIA_FORMAT_OGG;
        QTest::newRow("j2k") << MEDIA_FORMAT_J2K << "bme" << 4 << MEDIA_FORMAT_PNG;
        QTest::newRow("unknown") << MEDIA_FORMAT_UNKNOWN << "e" << 0 << MEDIA_FORMAT_UNKNOWN;
    }
    void properties()
    {
        QFETCH(RkMediaFormatEnum, format);
        QFETCH(QString, kinds);
        QFETCH(int, alpha);
        QFETCH(RkMediaFormatEnum, saveAs);
        const RkMediaFormat f(format);
        QCOMPARE(f.isVideo(), kinds.contains(QLatin1Char('v')));
        QCOMPARE(f.isRaw(), kinds.contains(QLatin1Char('r')));
        QCOMPARE(f.isBitmap(), kinds.contains(QLatin1Char('b')));
        QCOMPARE(f.isSVG(), kinds.contains(QLatin1Char('s')));
        QCOMPARE(f.canHandleMetadata(), kinds.contains(QLatin1Char('m')));
        QCOMPARE(f.supportsSoftRotate(), kinds.contains(QLatin1Char('o')));
        QCOMPARE(f.preferFastCopy(), kinds.contains(QLatin1Char('f')));
        QCOMPARE(f.mustConvertVideo(), kinds.contains(QLatin1Char('c')));
        QCOMPARE(f.exiv2Supported(), kinds.contains(QLatin1Char('e')));
        QCOMPARE(static_cast<int>(f.supportedAlphaCannel()), alpha);
        QCOMPARE(f.preferredSaveFormat().fileFormatEnum(), saveAs);
    }

    void alphaRanking()
    {
        const RkMediaFormat mp4(MEDIA_FORMAT_MP4);
        const RkMediaFormat jpeg(MEDIA_FORMAT_JPEG);
        QVERIFY(!mp4.isAlphaChannelAsGoodAs(jpeg));
        QVERIFY(jpeg.isAlphaChannelAsGoodAs(mp4));
        QVERIFY(!mp4.isAlphaChannelAsGoodAs(ALPHA_CHANNEL_BINARY));
        QVERIFY(!jpeg.isAlphaChannelAsGoodAs(ALPHA_CHANNEL_BINARY));
    }

    void encoderSettings()
    {
        const RkMediaFormat jpeg(MEDIA_FORMAT_JPEG);
        const RkMediaFormat png(MEDIA_FORMAT_PNG);
        const RkMediaFormat gif(MEDIA_FORMAT_GIF);
        QCOMPARE(jpeg.preferredEncoderQuality(), 85);
        QCOMPARE(png.preferredEncoderQuality(), 50);
        QCOMPARE(gif.preferredEncoderQuality(), 100);
        QCOMPARE(png.preferredEncoderCompression(), 9);
        QCOMPARE(jpeg.preferredEncoderCompression(), 0);
        QCOMPARE(jpeg.preferredEncoderOptionEnum(), ENCODER_OPTION_QUALITY);
        QCOMPARE(gif.preferredEncoderOptionEnum(), ENCODER_OPTION_NONE);
        QCOMPARE(png.priority(), 1);
        QCOMPARE(jpeg.priority(), 2);
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_SVG).priority(), 3);
        QCOMPARE(gif.priority(), 4);
        QCOMPARE(gif.toUti(), QStringLiteral("com.compuserve.gif"));
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_TIFF).toUti(), QStringLiteral("public.tiff"));
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_BMP).toUti(), QStringLiteral("public.image"));
    }

    void extensions()
    {
        const RkMediaFormat jpeg(MEDIA_FORMAT_JPEG);
        QCOMPARE(jpeg.defaultExtension(), QStringLiteral("jpg"));
        QCOMPARE(jpeg.fileExtensions(), (QStringList{QStringLiteral("jpeg"), QStringLiteral("jpg")}));
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_TIFF).defaultExtension(), QStringLiteral("tiff"));
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_MOV).fileExtensions(), (QStringList{QStringLiteral("mov"), QStringLiteral("quicktime")}));
        QCOMPARE(RkMediaFormat(MEDIA_FORMAT_J2K).defaultExtension(), QStringLiteral("j2k"));
        QVERIFY(RkMediaFormat().fileExtensions().isEmpty());
        QVERIFY(jpeg.isValidExtension(QStringLiteral("JPG")));
        QVERIFY(!jpeg.isValidExtension(QStringLiteral("png")));
        QCOMPARE(jpeg.fileExtensionFilters(), (QSet<QString>{QStringLiteral("*.jpeg"), QStringLiteral("*.jpg")}));
    }

    void createFilename_data()
    {
        QTest::addColumn<RkMediaFormatEnum>("format");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("result");
        QTest::newRow("replaced, own case") << MEDIA_FORMAT_JPEG << QStringLiteral("a:b?c") << QStringLiteral("JPG") << QStringLiteral("a_b_c.JPG");
        QTest::newRow("all twelve") << MEDIA_FORMAT_PNG << QStringLiteral("<?:~\\\"'`*|/>") << QStringLiteral("png") << QStringLiteral("____________.png");
        QTest::newRow("wrong extension") << MEDIA_FORMAT_JPEG << QStringLiteral("photo") << QStringLiteral("bmp") << QStringLiteral("photo.jpeg");
        QTest::newRow("tiff first extension") << MEDIA_FORMAT_TIFF << QStringLiteral("scan") << QString() << QStringLiteral("scan.tif");
        QTest::newRow("unknown has none") << MEDIA_FORMAT_UNKNOWN << QStringLiteral("x") << QStringLiteral("jpg") << QStringLiteral("x");
        const QString twoHundred(200, QLatin1Char('n'));
        QTest::newRow("200 characters kept") << MEDIA_FORMAT_PNG << twoHundred << QStringLiteral("png") << twoHundred + QStringLiteral(".png");
    }
    void createFilename()
    {
        QFETCH(RkMediaFormatEnum, format);
        QFETCH(QString, base);
        QFETCH(QString, wanted);
        QFETCH(QString, result);
        QCOMPARE(RkMediaFormat(format).createFilename(base, wanted), result);
    }

    void longNameBecomesUuid()
    {
        const QString longName(201, QLatin1Char('n'));
        const QString first = RkMediaFormat(MEDIA_FORMAT_PNG).createFilename(longName, QStringLiteral("png"));
        const QString second = RkMediaFormat(MEDIA_FORMAT_PNG).createFilename(longName, QStringLiteral("png"));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$")).match(first).hasMatch());
        QVERIFY(first != second);
    }

    void descriptions_data()
    {
        QTest::addColumn<RkMediaFormatEnum>("format");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("text");
        QTest::newRow("png") << MEDIA_FORMAT_PNG << "PNG - Portable Network Graphics" << "PNG - Portable Network Graphics (Bitmap mit Transparenzen)";
        QTest::newRow("gif") << MEDIA_FORMAT_GIF << "GIF - Graphics Interchange Format" << "GIF - Graphics Interchange Format (Bitmap mit binärer Transparenz)";
        QTest::newRow("mp4") << MEDIA_FORMAT_MP4 << "mp4-Format" << "mp4-Format (Video)";
        QTest::newRow("svg") << MEDIA_FORMAT_SVG << "SVG - Scalable Vector Graphics" << "SVG - Scalable Vector Graphics (Vektorformat mit Transparenzen)";
        QTest::newRow("j2k") << MEDIA_FORMAT_J2K << "j2k-Format" << "j2k-Format (Bitmap mit Transparenzen)";
        QTest::newRow("unknown") << MEDIA_FORMAT_UNKNOWN << "-Format" << "-Format";
    }
    void descriptions()
    {
        QFETCH(RkMediaFormatEnum, format);
        QFETCH(QString, shortText);
        QFETCH(QString, text);
        QCOMPARE(RkMediaFormat(format).shortDescription(), shortText);
        QCOMPARE(RkMediaFormat(format).description(), text);
    }

    void lists()
    {
        const RkMediaFormatList pair = RkMediaFormatList(QList<RkMediaFormat>{RkMediaFormat(MEDIA_FORMAT_JPEG), RkMediaFormat(MEDIA_FORMAT_PNG), RkMediaFormat(MEDIA_FORMAT_JPEG)});
        QCOMPARE(pair.size(), 2);
        QCOMPARE(pair.fileExtensions(), (QStringList{"jpeg", "JPEG", "jpg", "JPG", "png", "PNG"}));
        QCOMPARE(pair.fileExtensionFilters().size(), 3);

        expectUnknownWarning();
        expectUnknownWarning();
        const RkMediaFormatList texts(QList<QString>{"jpg", "x", "JPEG", "y"});
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(1).fileFormatEnum(), MEDIA_FORMAT_UNKNOWN);

        const QString filter = pair.createFileFilterString();
        QCOMPARE(filter.count(QStringLiteral(";;")), 1);
        const QString pngEntry = RkMediaFormat(MEDIA_FORMAT_PNG).fileExtensionFilterEntry();
        QCOMPARE(pngEntry, QStringLiteral("PNG - Portable Network Graphics (Bitmap mit Transparenzen) (*.png)"));
        QCOMPARE(pair.formatByExtensionFilter(pngEntry).fileFormatEnum(), MEDIA_FORMAT_PNG);
        QCOMPARE(pair.formatByExtensionFilter(QStringLiteral("nothing")).fileFormatEnum(), MEDIA_FORMAT_UNKNOWN);

        RkMediaFormatList mixed{RkMediaFormat(MEDIA_FORMAT_GIF), RkMediaFormat(MEDIA_FORMAT_JPEG), RkMediaFormat(MEDIA_FORMAT_PNG), RkMediaFormat(MEDIA_FORMAT_SVG)};
        RkMediaFormatList sorted = mixed;
        sorted.sort(RkMediaFormat(MEDIA_FORMAT_GIF));
        QCOMPARE(sorted, (RkMediaFormatList{RkMediaFormat(MEDIA_FORMAT_GIF), RkMediaFormat(MEDIA_FORMAT_PNG), RkMediaFormat(MEDIA_FORMAT_JPEG), RkMediaFormat(MEDIA_FORMAT_SVG)}));
        sorted = mixed;
        sorted.sort(RkMediaFormat(MEDIA_FORMAT_BMP));
        QCOMPARE(sorted, (RkMediaFormatList{RkMediaFormat(MEDIA_FORMAT_PNG), RkMediaFormat(MEDIA_FORMAT_JPEG), RkMediaFormat(MEDIA_FORMAT_SVG), RkMediaFormat(MEDIA_FORMAT_GIF)}));
        // The initializer list keeps duplicates.
        QCOMPARE((RkMediaFormatList{RkMediaFormat(MEDIA_FORMAT_GIF), RkMediaFormat(MEDIA_FORMAT_GIF)}).size(), 2);
    }
};

RK_REGISTER_TEST(TestRkMediaFormat)
#include "TestRkMediaFormat.moc"
