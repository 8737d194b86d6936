#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "RkSVGComposition.h"
#include "RkSVGCompositionOptions.h"
#include "RkSVGCompositionRenderSituation.h"
#include "RkSVGImage.h"
#include "RkSVGImageRendererCache.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
const char* const HEAD = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:vebo=\"http://zepworks/vebo\"";

RkCssSheetTitleIdMap sheetsWithCustom(const QString& custom)
{
    RkCssSheetTitleIdMap sheets;
    sheets.insert("Blau", "blue.css");
    sheets.setCustomCssSheet(custom);
    return sheets;
}
} // namespace

class TestRkSVGComposition : public QObject
{
    Q_OBJECT

private:
    // Owns the images the compositions of a test refer to.
    RkSVGImage* image(const QString& body, const QString& rootAttributes = QString(),
                      const RkCssSheetTitleIdMap& sheets = RkCssSheetTitleIdMap())
    {
        const QString path = myDir->filePath(QStringLiteral("picture%1.svg").arg(myImages.size()));
        const QString svg = QStringLiteral("%1 %2>%3</svg>").arg(HEAD, rootAttributes, body);
        if (!RkXMLTestHelpers::writeFile(path, svg.toUtf8()))
            return nullptr;
        myImages.emplace_back(std::make_unique<RkSVGImage>(QFileInfo(path), sheets, QMap<QString, QString>(),
                                                           false, false));
        return myImages.back().get();
    }

    std::unique_ptr<QTemporaryDir> myDir;
    std::vector<std::unique_ptr<RkSVGImage>> myImages;

private Q_SLOTS:
    void init()
    {
        myDir = std::make_unique<QTemporaryDir>();
        RkSVGImageRendererCache::instance()->clearCache();
    }
    void cleanup()
    {
        RkSVGImageRendererCache::instance()->clearCache();
        myImages.clear();
    }

    void configurationIsNotIdentity();
    void spotColorAnswerIsPartOfEquality();
    void sizeRange_data();
    void sizeRange();
    void spotColorFromMetadata();
    void anchorPoint();
    void ratioFromCompiledSize_data();
    void ratioFromCompiledSize();
    void spotColorPresence();
    void sheetChangesInvalidateOnlyOnChange();
    void defaultColorSheet();
    void changingTheImage();
    void withoutImage();
    void compiledVariants();
    void calendarContentMarksDays();
    void renderSituation_data();
    void renderSituation();
    void thumbnailSituation();
    void registeredMetaType();
};

void TestRkSVGComposition::configurationIsNotIdentity()
{
    RkSVGImage* picture = image("<rect width=\"10\" height=\"10\"/>");
    RkSVGComposition normal(picture, "blue.css");
    RkSVGComposition spotOnly(normal);
    spotOnly.setVariant(RkSVGComposition::SpotColorOnly);
    QVERIFY(normal.equalsIgnoringConfiguration(spotOnly));
    QVERIFY(normal != spotOnly);
    QCOMPARE(normal.hashValue(), spotOnly.hashValue());
    QCOMPARE(qHash(normal, 7), normal.hashValue() ^ 7);

    RkSVGComposition recoloured(normal);
    recoloured.setColorReplacements(RkColorReplacementInstructions::fromXML(QDomElement()));
    QVERIFY(recoloured == normal);

    RkSVGComposition otherSheet(picture, "red.css");
    QVERIFY(!normal.equalsIgnoringConfiguration(otherSheet));
    QCOMPARE(otherSheet.hashValue(), normal.hashValue());

    RkSVGComposition otherImage(image("<rect/>"), "blue.css");
    QVERIFY(!normal.equalsIgnoringConfiguration(otherImage));
    QCOMPARE(normal.debugName(), picture->uniqueName());
}

void TestRkSVGComposition::spotColorAnswerIsPartOfEquality()
{
    RkSVGImage* picture = image("<metadata><vebo:refinement refinementType=\"none\"/></metadata>");
    RkSVGComposition asked(picture, "a.css");
    asked.spotColor();
    const RkSVGComposition copy(asked);
    QVERIFY(copy == asked);
    RkSVGComposition fresh(picture, "a.css");
    QVERIFY(!(fresh == asked));
    fresh.spotColor();
    QVERIFY(fresh == asked);
}

void TestRkSVGComposition::sizeRange_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QSizeF>("minimum");
    QTest::addColumn<QSizeF>("maximum");
    QTest::newRow("no refinement") << "" << QSizeF(1, 1) << QSizeF(-1, -1);
    QTest::newRow("width only") << "<metadata><vebo:refinement maxWidth=\"50\"/></metadata>" << QSizeF(1, 1)
                                << QSizeF(50, 0);
    QTest::newRow("all") << "<metadata><vebo:refinement minWidth=\"20\" minHeight=\"30,5\" maxWidth=\"400\" "
                            "maxHeight=\"300\"/></metadata>"
                         << QSizeF(20, 30.5) << QSizeF(400, 300);
    QTest::newRow("negative maximum") << "<metadata><vebo:refinement maxWidth=\"-5\" maxHeight=\"10\"/></metadata>"
                                      << QSizeF(1, 1) << QSizeF(-1, -1);
    QTest::newRow("metadata not below the root") << "<g><metadata><vebo:refinement maxWidth=\"50\"/></metadata></g>"
                                                 << QSizeF(1, 1) << QSizeF(-1, -1);
}

void TestRkSVGComposition::sizeRange()
{
    QFETCH(QString, metadata);
    QFETCH(QSizeF, minimum);
    QFETCH(QSizeF, maximum);
    RkSVGComposition composition(image(metadata), "a.css");
    QCOMPARE(composition.minimumSize(), minimum);
    QCOMPARE(composition.maximumSize(), maximum);
}

void TestRkSVGComposition::spotColorFromMetadata()
{
    const QString gold = RkSpotColor(SpotColorGoldFoil).encode();
    const QString silver = RkSpotColor(SpotColorSilverFoil).encode();
    RkSVGComposition both(
        image(QStringLiteral("<metadata><vebo:refinement refinementType=\" %1 ,%2\"/></metadata>")
                  .arg(gold.toUpper(), silver)),
        "a.css");
    QCOMPARE(int(both.spotColor().value()), int(SpotColorGoldFoil | SpotColorSilverFoil));

    RkSVGComposition none(image("<rect/>"), "a.css");
    QVERIFY(none.spotColor().isNull());
}

void TestRkSVGComposition::anchorPoint()
{
    RkSVGComposition anchored(image("<rect/>", "anchor_x=\"0.5\" anchor_y=\"1.0\""), "a.css");
    QCOMPARE(anchored.anchorPoint().point(), QPointF(0.5, 1.0));
    RkSVGComposition loose(image("<rect/>"), "a.css");
    QVERIFY(!loose.anchorPoint().isValid());
}

void TestRkSVGComposition::ratioFromCompiledSize_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<double>("ratio");
    QTest::newRow("width and height") << "width=\"200\" height=\"100\" viewBox=\"0 0 10 40\"" << 0.5;
    QTest::newRow("view box only") << "viewBox=\"0 0 300 100\"" << 100.0 / 300.0;
}

void TestRkSVGComposition::ratioFromCompiledSize()
{
    QFETCH(QString, rootAttributes);
    QFETCH(double, ratio);
    RkSVGComposition composition(image("<rect width=\"5\" height=\"5\"/>", rootAttributes), "a.css");
    QCOMPARE(composition.ratio(), ratio);
    // Remembered, and carried by copies.
    const RkSVGComposition copy(composition);
    QCOMPARE(copy.ratio(), ratio);
}

void TestRkSVGComposition::spotColorPresence()
{
    RkSVGImage* foiled = image("<rect width=\"10\" height=\"10\" vebo:applyRefinement=\"true\"/>",
                               "width=\"10\" height=\"10\"");
    RkSVGImage* plain = image("<rect width=\"10\" height=\"10\"/>", "width=\"10\" height=\"10\"");
    QVERIFY(RkSVGComposition(foiled, "a.css").hasSpotColor());
    QVERIFY(!RkSVGComposition(plain, "a.css").hasSpotColor());

    // The question leaves the spot-colour renderer in the cache.
    RkSVGComposition spotOnly(foiled, "a.css");
    spotOnly.setVariant(RkSVGComposition::SpotColorOnly);
    QVERIFY(RkSVGImageRendererCache::instance()->findRenderer(spotOnly));
}

void TestRkSVGComposition::sheetChangesInvalidateOnlyOnChange()
{
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    RkSVGComposition composition(image("<rect width=\"4\" height=\"4\"/>", "width=\"4\" height=\"4\""), "a.css");
    const RkSVGComposition before(composition);
    QVERIFY(cache->getRenderer(composition)->isValid());

    composition.setColorCssSheet("a.css");
    composition.setCustomCssSheet(QString());
    QVERIFY(cache->findRenderer(before));

    composition.setColorCssSheet("b.css");
    QVERIFY(!cache->findRenderer(before));
    QCOMPARE(composition.currentColorCssSheet(), QString("b.css"));

    const RkSVGComposition withB(composition);
    cache->getRenderer(withB);
    composition.setCustomCssSheet("mine.css");
    QVERIFY(!cache->findRenderer(withB));
    QCOMPARE(composition.svgImage()->cssSheets().customCssSheet(), QString("mine.css"));

    const RkSVGComposition withCustom(composition);
    cache->getRenderer(withCustom);
    composition.setContent(composition.calendariumContent());
    QVERIFY(!cache->findRenderer(withCustom));
}

void TestRkSVGComposition::defaultColorSheet()
{
    RkSVGImage* withSheets = image("<rect/>", QString(), sheetsWithCustom("custom.css"));
    QCOMPARE(RkSVGComposition(withSheets, QString()).currentColorCssSheet(), QString("custom.css"));
    QCOMPARE(RkSVGComposition(withSheets, "given.css").currentColorCssSheet(), QString("given.css"));
    RkSVGImage* withoutSheets = image("<rect/>");
    QCOMPARE(RkSVGComposition(withoutSheets, QString()).currentColorCssSheet(), QString());
    QCOMPARE(RkSVGComposition(withSheets, QString()).cssSheets(), withSheets->cssSheets());
}

void TestRkSVGComposition::changingTheImage()
{
    RkSVGImage* first = image("<rect/>");
    RkSVGImage* second = image("<rect/>", QString(), sheetsWithCustom("second.css"));
    RkSVGComposition composition(first, "a.css");
    composition.setSVGImage(first);
    QCOMPARE(composition.currentColorCssSheet(), QString("a.css"));
    composition.setSVGImage(second);
    QCOMPARE(composition.svgImage(), second);
    QCOMPARE(composition.currentColorCssSheet(), QString("second.css"));
}

void TestRkSVGComposition::withoutImage()
{
    RkSVGComposition empty(nullptr, "a.css");
    QVERIFY(!empty.isValid());
    QVERIFY(empty.compileAsDomDocument().documentElement().isNull());
    QVERIFY(empty.cssSheets().isEmpty());
    QCOMPARE(empty.debugName(), QString());
    QVERIFY(!empty.canDoCalendariumHolidays());

    QImage target(10, 10, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    empty.render(&painter, QRectF(0, 0, 10, 10), RkBackgroundJobPriorityImmediate, RkCachingOption(ENABLE_CACHING),
                 RkSVGCompositionOptions(Qt::KeepAspectRatio, RkMirrorRule()));
    painter.end();
    QVERIFY(RkSVGImageRendererCache::instance()->isEmpty());

    const RkSVGComposition defaultMade;
    QVERIFY(!defaultMade.isValid());
    QCOMPARE(defaultMade.currentColorCssSheet(), QString());
}

void TestRkSVGComposition::compiledVariants()
{
    RkSVGImage* picture = image("<rect id=\"plain\" width=\"4\" height=\"4\"/>"
                                "<rect id=\"foil\" width=\"2\" height=\"2\" vebo:applyRefinement=\"true\"/>",
                                "width=\"4\" height=\"4\"");
    RkSVGComposition composition(picture, "a.css");
    QDomDocument normal;
    QVERIFY(normal.setContent(composition.compileAsByteArray()));
    QCOMPARE(normal.documentElement().tagName(), QString("svg"));
    QVERIFY(composition.compileAsByteArray().contains("id=\"plain\""));

    composition.setVariant(RkSVGComposition::SpotColorOnly);
    const QByteArray spotOnly = composition.compileAsByteArray();
    QVERIFY(spotOnly.contains("id=\"foil\""));
    QVERIFY(!spotOnly.contains("id=\"plain\""));

    // The source document is a private copy; compiling never changes the image's.
    QVERIFY(composition.sourceSVG().toByteArray().contains("id=\"plain\""));
}

void TestRkSVGComposition::calendarContentMarksDays()
{
    RkSVGImage* picture = image("<g id=\"Day_1\"><text vebo:cal=\"day_holiday\" x=\"2\" y=\"3\">1</text></g>");
    RkSVGComposition composition(picture, "a.css");
    QVERIFY(!composition.compileAsByteArray().contains("child_Day_1"));

    const RkCalendariumContentKey march(
        RkCalendariumContentConfig(QDate(2026, 3, 1), RkCalendariumHolidayConfig()), RkProjectIdentifier("p1"));
    composition.setContent(march);
    QVERIFY(composition.calendariumContent() == march);
    QVERIFY(composition.compileAsByteArray().contains("child_Day_1"));
    QVERIFY(composition.canDoCalendariumHolidays());
}

void TestRkSVGComposition::renderSituation_data()
{
    QTest::addColumn<int>("spotColor");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("spotColorOnlyRule");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("variant");
    QTest::newRow("none, normal pass") << 0 << true << false << true << int(RkSVGComposition::Normal);
    QTest::newRow("none, spot pass") << 0 << true << true << true << int(RkSVGComposition::NoSpotColorPart);
    QTest::newRow("not allowed, spot pass") << 2 << false << true << true << int(RkSVGComposition::NoSpotColorPart);
    QTest::newRow("not allowed, normal") << 2 << false << false << true << int(RkSVGComposition::Normal);
    QTest::newRow("wanted, normal pass") << 2 << true << false << true << int(RkSVGComposition::DropSpotColor);
    QTest::newRow("unwanted, normal pass") << 2 << true << false << false << int(RkSVGComposition::Normal);
    QTest::newRow("wanted, spot pass") << 2 << true << true << true << int(RkSVGComposition::SpotColorOnly);
    QTest::newRow("unwanted, spot pass") << 2 << true << true << false << int(RkSVGComposition::NoSpotColorPart);
}

void TestRkSVGComposition::renderSituation()
{
    QFETCH(int, spotColor);
    QFETCH(bool, allowed);
    QFETCH(bool, spotColorOnlyRule);
    QFETCH(bool, wanted);
    QFETCH(int, variant);
    const RkRenderingRule rules(spotColorOnlyRule ? RENDER_SPOT_COLOR_ONLY : RENDER_NONE);
    const RkSVGCompositionRenderSituation situation(rules, RkSpotColor(RkSpotColorEnum(spotColor)), allowed, wanted);
    QCOMPARE(int(situation.variantForSituation()), variant);
    QCOMPARE(situation.renderingRules(), rules);
}

void TestRkSVGComposition::thumbnailSituation()
{
    const auto gold = RkSVGCompositionRenderSituation::createForThumbnail(RkSpotColor(SpotColorGoldFoil),
                                                                         RkRenderingRule());
    QVERIFY(gold.renderingRules().matches(RENDER_THUMBNAIL));
    QCOMPARE(gold.variantForSituation(), RkSVGComposition::DropSpotColor);
    const auto plain = RkSVGCompositionRenderSituation::createForThumbnail(RkSpotColor(),
                                                                          RkRenderingRule(RENDER_SPOT_COLOR_ONLY));
    QCOMPARE(plain.variantForSituation(), RkSVGComposition::NoSpotColorPart);
    QCOMPARE(RkSVGCompositionRenderSituation(RkRenderingRule()).variantForSituation(), RkSVGComposition::Normal);
}

void TestRkSVGComposition::registeredMetaType()
{
    const QMetaType type = QMetaType::fromName("RkSVGComposition");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<RkSVGComposition>());
    RkSVGComposition original(image("<rect/>"), "a.css");
    const QVariant carried = QVariant::fromValue(original);
    QVERIFY(carried.value<RkSVGComposition>() == original);
}

RK_REGISTER_TEST(TestRkSVGComposition)
#include "TestRkSVGComposition.moc"
