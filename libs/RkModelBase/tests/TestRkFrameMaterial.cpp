#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "RkEnumTableRows.h"
#include "RkFrameMaterial.h"
#include "RkFrameMaterialConfig.h"
#include "RkFrameMaterialRegistry.h"
#include "RkTestRegistry.h"

namespace {

QDomElement parseElement(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Frame templates and the resource file name materials by these keys; the
// renderer paints frames from the widths and samples read here.
class TestRkFrameMaterial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RkFrameMaterialConfig::setPreferredSizeFunction({}); }

    void keys_data()
    {
        addEnumTableRows({
            {"luxor_pine", qint64(1) << 1, true},
            {"confetti_black", qint64(1) << 2, true},
            {"confetti_white", qint64(1) << 3, true},
            {"natura_walnut", qint64(1) << 4, true},
            {"sento_goldgreen", qint64(1) << 5, true},
            {"designer_metalblack", qint64(1) << 6, true},
            {"designer_metalsilver", qint64(1) << 7, true},
            {"designer_metalcopper", qint64(1) << 8, true},
            {"designer_metalgold", qint64(1) << 9, true},
            {"lancaster_driftwooddark", qint64(1) << 10, true},
            {"unique_precioussilver", qint64(1) << 11, true},
            {"plastic_black", qint64(1) << 12, true},
            {"plastic_white", qint64(1) << 13, true},
            {"art_black", qint64(1) << 14, true},
            {"art_gold", qint64(1) << 15, true},
            {"art_silver", qint64(1) << 16, true},
            {"havanna_blue", qint64(1) << 17, true},
            {"havanna_creme", qint64(1) << 18, true},
            {"havanna_red", qint64(1) << 19, true},
            {"home_black", qint64(1) << 20, true},
            {"home_blue", qint64(1) << 21, true},
            {"home_green", qint64(1) << 22, true},
            {"home_pine", qint64(1) << 23, true},
            {"home_red_beech", qint64(1) << 24, true},
            {"style_blue", qint64(1) << 25, true},
            {"style_bronze", qint64(1) << 26, true},
            {"style_creme", qint64(1) << 27, true},
            {"style_gold", qint64(1) << 28, true},
            {"style_nature", qint64(1) << 29, true},
            {"style_silver_gold", qint64(1) << 30, true},
            {"style_silver", qint64(1) << 31, true},
            {"style_yellow", qint64(1) << 32, true},
            {"shadow_black", qint64(1) << 33, true},
            {"poster_strip_white_100", qint64(1) << 34, true},
            {"poster_strip_white_200", qint64(1) << 35, true},
            {"poster_strip_white_upright_100", qint64(1) << 36, true},
            {"poster_strip_white_upright_200", qint64(1) << 37, true},
            {"poster_strip_black_100", qint64(1) << 38, true},
            {"poster_strip_black_200", qint64(1) << 39, true},
            {"poster_strip_black_upright_100", qint64(1) << 40, true},
            {"poster_strip_black_upright_200", qint64(1) << 41, true},
            {"poster_strip_oak_100", qint64(1) << 42, true},
            {"poster_strip_oak_200", qint64(1) << 43, true},
            {"poster_strip_oak_upright_100", qint64(1) << 44, true},
            {"poster_strip_oak_upright_200", qint64(1) << 45, true},
            {"oakline", qint64(1) << 46, true},
            {"oakline_wide", qint64(1) << 47, true},
            {"calendar_strip_crl1_203", qint64(1) << 48, true},
            {"calendar_strip_crl1_210", qint64(1) << 49, true},
            {"calendar_strip_crl2_297", qint64(1) << 50, true},
            {"calendar_strip_crl2_305", qint64(1) << 51, true},
            {"calendar_strip_crl3_406", qint64(1) << 52, true},
            {"calendar_strip_crl3_420", qint64(1) << 53, true},
            {"calendar_wooden_display_wst1", qint64(1) << 54, true},
            {"calendar_wooden_display_wst1_pano", qint64(1) << 55, true},
            {"calendar_fineline_wallholder", qint64(1) << 56, true},        });
    }
    void keys() { checkEnumTableRow<RkFrameMaterial>(); }

    // Every text decodes to something: what is no key takes the frame away.
    void decoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("remove");
        QTest::newRow("none") << "none" << qint64(1) << true;
        QTest::newRow("unknown key") << "mahogany_deluxe" << qint64(1) << true;
        QTest::newRow("empty") << "" << qint64(1) << true;
        QTest::newRow("key and unknown") << "luxor_pine,mahogany" << qint64(3) << false;
        QTest::newRow("mixed case, blanks") << " Luxor_PINE " << qint64(2) << false;
        QTest::newRow("two keys") << "oakline, calendar_fineline_wallholder" << ((qint64(1) << 46) | (qint64(1) << 56))
                                  << false;
    }
    void decoding()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QFETCH(bool, remove);
        const RkFrameMaterial material(text);
        QCOMPARE(qint64(material.value()), value);
        QCOMPARE(material.isRemoveItem(), remove);
        QVERIFY(material.isValid());
    }

    // Bits above 31 must survive encoding and ordering as 64-bit values.
    void highBitsStayIntact()
    {
        const RkFrameMaterial wallholder(FRAME_MATERIAL_CALENDAR_FINELINE_WALLHOLDER);
        QCOMPARE(wallholder.encode(), QStringLiteral("calendar_fineline_wallholder"));
        QVERIFY(RkFrameMaterial(FRAME_MATERIAL_LUXOR_PINE) < wallholder);
        RkFrameMaterial both(FRAME_MATERIAL_SHADOW_BLACK);
        both |= wallholder;
        QCOMPARE(both.encodeCSV(), QStringLiteral("shadow_black, calendar_fineline_wallholder"));
        QCOMPARE(both.countBits(), 2);
    }

    void absentAttributeRemovesTheFrame()
    {
        QDomDocument document;
        QCOMPARE(qint64(RkFrameMaterial::fromXml(parseElement(document, "<template/>").attributes()).value()), 1);
        QCOMPARE(qint64(RkFrameMaterial::fromXml(parseElement(document, "<template material=' oakline '/>")
                                                     .attributes())
                            .value()),
                 qint64(1) << 46);
    }

    void posterStripsAndUpright_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("posterStrip");
        QTest::addColumn<bool>("upright");
        QTest::newRow("oak upright 200") << "poster_strip_oak_upright_200" << true << true;
        QTest::newRow("oak 200") << "poster_strip_oak_200" << true << false;
        QTest::newRow("white upright 100") << "poster_strip_white_upright_100" << true << true;
        QTest::newRow("black 100") << "poster_strip_black_100" << true << false;
        QTest::newRow("oakline") << "oakline" << false << false;
        QTest::newRow("shadow_black") << "shadow_black" << false << false;
        QTest::newRow("calendar strip") << "calendar_strip_crl1_203" << false << false;
    }
    void posterStripsAndUpright()
    {
        QFETCH(QString, key);
        QFETCH(bool, posterStrip);
        QFETCH(bool, upright);
        const RkFrameMaterial material(key);
        QCOMPARE(material.isPosterStrip(), posterStrip);
        QCOMPARE(material.isUpright(), upright);
    }

    void sidesDefaultToVerticalAndHorizontal_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QMargins>("width");
        QTest::newRow("vertical and horizontal") << "<width vertical='10' horizontal='20'/>" << QMargins(20, 10, 20, 10);
        QTest::newRow("one side given") << "<width vertical='10' horizontal='20' top='3'/>" << QMargins(20, 3, 20, 10);
        QTest::newRow("all sides") << "<width left='1' top='2' right='3' bottom='4'/>" << QMargins(1, 2, 3, 4);
        QTest::newRow("empty and not a number") << "<width vertical='' horizontal='x' left='7'/>"
                                                << QMargins(7, 0, 0, 0);
        QTest::newRow("no element") << "" << QMargins();
    }
    void sidesDefaultToVerticalAndHorizontal()
    {
        QFETCH(QString, xml);
        QFETCH(QMargins, width);
        QDomDocument document;
        const QDomElement material = parseElement(document, "<material>" + xml + "</material>");
        QCOMPARE(RkFrameMaterialConfig::readFrameWidth(material), width);
        QString padding = xml;
        padding.replace("<width", "<padding");
        QDomDocument second;
        QCOMPARE(RkFrameMaterialConfig::readPadding(parseElement(second, "<material>" + padding + "</material>")),
                 width);
    }

    void shadowGapNeedsAllFourSides_data()
    {
        QTest::addColumn<QString>("padding");
        QTest::addColumn<bool>("gap");
        QTest::newRow("5,5,5,0") << "<padding left='5' top='5' right='5' bottom='0'/>" << false;
        QTest::newRow("1,1,1,1") << "<padding vertical='1' horizontal='1'/>" << true;
        QTest::newRow("none") << "" << false;
    }
    void shadowGapNeedsAllFourSides()
    {
        QFETCH(QString, padding);
        QFETCH(bool, gap);
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='luxor_pine'>" + padding + "</material>"), QFileInfo());
        QCOMPARE(config.hasShadowGap(), gap);
    }

    // The sample's height becomes the widest side; its width keeps the ratio.
    void sampleIsScaledToTheWidestSide()
    {
        QTemporaryDir folder;
        QImage sample(300, 100, QImage::Format_RGB32);
        sample.fill(Qt::darkYellow);
        QDir(folder.path()).mkpath("samples");
        QVERIFY(sample.save(folder.filePath("samples/pine.png")));
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='luxor_pine'><width left='30' top='20' right='30' bottom='20'/>"
                                   "<sample><image name=' samples/pine.png '/></sample></material>"),
            QFileInfo(folder.filePath("framematerials.xml")));
        QCOMPARE(config.samplePath(), folder.filePath("samples/pine.png"));
        QCOMPARE(config.sampleSize(), QSize(90, 30));
        QVERIFY(config.hasValidSample());
        QCOMPARE(config.createImage().size(), QSize(300, 100));
    }

    void roundingIsHalfAwayFromZero()
    {
        RkFrameMaterialConfig::setPreferredSizeFunction([](const QString&) { return QSize(5, 2); });
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='art_gold'><width vertical='3' horizontal='1'/>"
                                   "<sample><image name='any.png'/></sample></material>"),
            QFileInfo("/nowhere/framematerials.xml"));
        // 3 * 5 / 2 = 7.5
        QCOMPARE(config.sampleSize(), QSize(8, 3));
    }

    // A sample without a size must not divide by zero: no size, no image.
    void sampleWithoutSizeGivesNoImage_data()
    {
        QTest::addColumn<QSize>("reported");
        QTest::newRow("zero height") << QSize(300, 0);
        QTest::newRow("unreadable") << QSize();
    }
    void sampleWithoutSizeGivesNoImage()
    {
        QFETCH(QSize, reported);
        RkFrameMaterialConfig::setPreferredSizeFunction([reported](const QString&) { return reported; });
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='art_black'><width vertical='20' horizontal='20'/>"
                                   "<sample><image name='missing.png'/></sample></material>"),
            QFileInfo("/nowhere/framematerials.xml"));
        QVERIFY(!config.sampleSize().isValid());
        QVERIFY(!config.hasValidSample());
        QVERIFY(config.createImage().isNull());
    }

    // Without a readable sample the image is transparent, of the sample size.
    void missingSampleGivesATransparentImage()
    {
        RkFrameMaterialConfig::setPreferredSizeFunction([](const QString&) { return QSize(40, 20); });
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='art_silver'><width vertical='10' horizontal='10'/>"
                                   "<sample><image name='missing.png'/></sample></material>"),
            QFileInfo("/nowhere/framematerials.xml"));
        const QImage image = config.createImage();
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.pixel(3, 3), QColor(Qt::transparent).rgba());
    }

    void defaultDescription()
    {
        const RkFrameMaterialConfig config;
        QVERIFY(config.material().isRemoveItem());
        QCOMPARE(config.width(), QMargins());
        QCOMPARE(config.padding(), QMargins());
        QVERIFY(!config.sampleSize().isValid());
        QVERIFY(config.samplePath().isEmpty());
        QVERIFY(!config.hasValidSample());
    }

    void registryReadsTheFile()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("framematerials.xml"),
                  "<materials>"
                  "<material type='oakline'><width vertical='5' horizontal='6'/></material>"
                  "<other type='luxor_pine'><width vertical='9' horizontal='9'/></other>"
                  "<material type='mahogany'><width vertical='1' horizontal='1'/></material>"
                  "<material type='OAKLINE'><width vertical='7' horizontal='8'/></material>"
                  "</materials>");
        const RkFrameMaterialRegistry registry(QFileInfo(folder.filePath("framematerials.xml")));
        // The second element of a material wins.
        QCOMPARE(registry.config(FRAME_MATERIAL_OAKLINE).width(), QMargins(8, 7, 8, 7));
        // An unknown type is filed under the remove value.
        QCOMPARE(registry.config(FRAME_MATERIAL_REMOVE).width(), QMargins(1, 1, 1, 1));
        // Only "material" elements count.
        QVERIFY(registry.config(FRAME_MATERIAL_LUXOR_PINE).material().isRemoveItem());
        QCOMPARE(registry.config(FRAME_MATERIAL_LUXOR_PINE).width(), QMargins());
    }

    void missingOrBrokenFileGivesAnEmptyRegistry_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not well-formed") << QByteArray("<materials><material type='oakline'>") << true;
    }
    void missingOrBrokenFileGivesAnEmptyRegistry()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        QTemporaryDir folder;
        if (write)
            writeFile(folder.filePath("framematerials.xml"), content);
        const RkFrameMaterialRegistry registry(QFileInfo(folder.filePath("framematerials.xml")));
        const RkFrameMaterialConfig config = registry.config(FRAME_MATERIAL_OAKLINE);
        QVERIFY(config.material().isRemoveItem());
        QCOMPARE(config.width(), QMargins());
    }

    // Renderers of several threads ask at once: the image is made once and
    // every caller gets it.
    void sampleImageIsMadeOncePerMaterial()
    {
        std::atomic<int> calls{0};
        RkFrameMaterialConfig::setPreferredSizeFunction([&calls](const QString&) {
            ++calls;
            return QSize(10, 10);
        });
        QDomDocument document;
        const RkFrameMaterialConfig config(
            parseElement(document, "<material type='havanna_red'><width vertical='10' horizontal='10'/>"
                                   "<sample><image name='missing.png'/></sample></material>"),
            QFileInfo("/nowhere/framematerials.xml"));
        QCOMPARE(calls.load(), 1);
        calls = 0;
        std::vector<std::unique_ptr<QThread>> threads;
        std::vector<QImage> images(16);
        for (int i = 0; i < 16; ++i)
            threads.emplace_back(QThread::create([&images, &config, i] { images[i] = config.sampleImage(); }));
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait());
        for (const QImage& image : images) {
            QCOMPARE(image.size(), QSize(10, 10));
            QCOMPARE(image.cacheKey(), images.front().cacheKey());
        }
        // The size was computed when the description was read, not per image.
        QCOMPARE(calls.load(), 0);
    }
};

RK_REGISTER_TEST(TestRkFrameMaterial)
#include "TestRkFrameMaterial.moc"
