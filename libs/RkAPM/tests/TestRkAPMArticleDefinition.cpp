#include <QDomDocument>
#include <QTest>

#include "RkAPMArticleDefinition.h"
#include "RkTestRegistry.h"

namespace {
// A photo book in millimetres: content page 210 x 297 with 3 / 4 mm bleed,
// cover 440 x 310 with 15 / 16 mm bleed, a spine of 5 mm base, 1 mm per block
// of 8 page packages and 2 mm additional width on each side, and panorama
// pages of 420 mm (base) and 200 mm (wing).
QString book(const QString& cover, const QString& panorama = QStringLiteral(
                                       "<panorama_page base_width='420' wing_width='200'/>"))
{
    return QStringLiteral(
               "<article id='3001' name='Buch' group='2' order_txt_type='BOOK' pages='24' max_pages='120' "
               "page_step='2'>"
               " <type arrangement='photobook' cover='%1'/>"
               " <composition units='mm'>"
               "  <page width='210' height='297' bleed_left_right='3' bleed_top_bottom='4'/>"
               "  <cover width='440' height='310' bleed_left_right='15' bleed_top_bottom='16'/>"
               "  <spine base_width='5' block_width='1' additional_width='2' packages_per_block='8'/>"
               "  %2"
               " </composition>"
               "</article>")
        .arg(cover, panorama);
}

// A photo print of the given shipping group (1 print, 3 poster, 18 premium).
QString print(int group, const QString& page)
{
    return QStringLiteral("<article id='3002' name='Abzug' group='%1' order_txt_type='PRINT'>"
                          " <type arrangement='trivial'/>"
                          " <print_quality dpi='300' dpi_green='200' dpi_yellow='100'/>"
                          " <composition units='mm'>%2</composition>"
                          "</article>")
        .arg(group)
        .arg(page);
}

RkAPMArticleDefinition definition(const QString& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return RkAPMArticleDefinition();
    return RkAPMArticleDefinition(document.documentElement());
}

RkPageSizeKey key(RkPageTypeEnum pageType, int pageCount)
{
    return RkPageSizeKey(RkPageType(pageType), pageCount);
}
} // namespace

Q_DECLARE_METATYPE(RkMargins)

// The page geometry, crop formats and reading rules of one article
// definition; every figure is worked out by hand from the XML above.
class TestRkAPMArticleDefinition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageSizesByKey_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<int>("pageType");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<RkMargins>("bleed");
        // Cover 4400 x 3100 less 20 (the additional spine width); spine of
        // 5 + 1 per 8 packages + 2 x 2 mm: 120 pages are 48 packages, 6 blocks.
        QTest::newRow("spine, 120 pages") << QString() << int(PageTypeSpine) << 120 << QSize(150, 3100)
                                          << RkMargins(160, 160, 0, 0);
        QTest::newRow("spine, 24 pages") << QString() << int(PageTypeSpine) << 24 << QSize(90, 3100)
                                         << RkMargins(160, 160, 0, 0);
        QTest::newRow("slipcase spine") << QString() << int(PageTypeSlipcaseSpine) << 120 << QSize(150, 3100)
                                        << RkMargins(160, 160, 150, 150);
        QTest::newRow("full cover") << QString() << int(PageTypeFullCover) << 24 << QSize(4380, 3100)
                                    << RkMargins(160, 160, 150, 150);
        QTest::newRow("content page") << QString() << int(PageTypeNormalPage) << 1 << QSize(2100, 2970)
                                      << RkMargins(40, 40, 30, 30);
        QTest::newRow("content spread") << QString() << int(PageTypeNormalPage) << 2 << QSize(2100, 2970)
                                        << RkMargins(40, 40, 30, 30);
        QTest::newRow("advent door back") << QString() << int(PageTypeNormalAdvDoorBack) << 1 << QSize(400, 400)
                                          << RkMargins(15, 15, 15, 15);
        QTest::newRow("panorama base, single") << QString() << int(PageTypePanoBasePage) << 1 << QSize(4200, 2970)
                                               << RkMargins(40, 40, 30, 30);
        QTest::newRow("panorama base in a spread") << QString() << int(PageTypePanoBasePage) << 2
                                                   << QSize(4200, 2970) << RkMargins(40, 40, 0, 0);
        QTest::newRow("panorama base, wire-o") << QStringLiteral("wire-o") << int(PageTypePanoBasePage) << 2
                                               << QSize(4200, 2970) << RkMargins(40, 40, 30, 30);
        QTest::newRow("panorama wing") << QString() << int(PageTypePanoWingPage) << 1 << QSize(2000, 2970)
                                       << RkMargins(40, 40, 30, 30);
    }
    void pageSizesByKey()
    {
        QFETCH(QString, cover);
        QFETCH(int, pageType);
        QFETCH(int, pageCount);
        QFETCH(QSize, size);
        QFETCH(RkMargins, bleed);
        const RkAPMArticleDefinition article = definition(book(cover));
        QVERIFY(article.isValid());
        const RkPageSizeKey pageKey = key(RkPageTypeEnum(pageType), pageCount);
        QCOMPARE(article.usablePrintSize(pageKey), size);
        QCOMPARE(article.pageSizeSpec(pageKey), RkPageSizeSpec(size, bleed));
    }

    void spineAndSpace()
    {
        const RkAPMArticleDefinition article = definition(book(QString()));
        QCOMPARE(article.spineWidth(120).value(RkDistanceUnit(UNIT_MM)), 15.0);
        QCOMPARE(article.spineWidth(24).value(RkDistanceUnit(UNIT_MM)), 9.0);
        // A wider spine never takes a smaller spine text.
        const int thin = article.spineMaxFontHeight(24, QString());
        const int thick = article.spineMaxFontHeight(120, QString());
        QVERIFY(thin > 0);
        QVERIFY(thick >= thin);
        // 2100 x 2970 internal pixels are 623 square centimetres.
        QCOMPARE(article.spaceMagnitude(), RkSpaceMagnitude(SpaceMagnitude600));
        QCOMPARE(article.frameWidth(), 0);
        QVERIFY(article.canHavePanoPages());
        QVERIFY(article.supportedCropTypes().isEmpty());
        QCOMPARE(article.defaultCropType(), RkCropType(CROP_TYPE_NONE));
    }

    void panoramaPages_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("canHavePanoPages");
        QTest::newRow("base and wing") << book(QString()) << true;
        QTest::newRow("base only") << book(QString(), QStringLiteral("<panorama_page base_width='420'/>")) << false;
        QTest::newRow("no panorama element") << book(QString(), QString()) << false;
        QTest::newRow("no composition") << QStringLiteral(
            "<article id='3003' group='2'><type arrangement='photobook'/></article>")
                                        << false;
    }
    void panoramaPages()
    {
        QFETCH(QString, xml);
        QFETCH(bool, canHavePanoPages);
        QCOMPARE(definition(xml).canHavePanoPages(), canHavePanoPages);
    }

    void withoutComposition()
    {
        const RkAPMArticleDefinition bare =
            definition(QStringLiteral("<article id='3003' group='2'><type arrangement='photobook'/></article>"));
        QVERIFY(bare.isValid());
        QCOMPARE(bare.usablePrintSize(key(PageTypeNormalPage, 1)), QSize(0, 0));
        QCOMPARE(bare.usablePrintSize(key(PageTypeFullCover, 1)), QSize(0, 0));
        QCOMPARE(bare.usablePrintSize(key(PageTypePanoBasePage, 1)), QSize(-1, -1));
        QCOMPARE(bare.spineWidth(100).value(RkDistanceUnit(UNIT_PIXEL)), 0.0);
        QVERIFY(bare.barcodeDefinitions().isEmpty());

        // What an unknown id yields: all sizes 0 x 0, so panorama pages pass.
        const RkAPMArticleDefinition empty;
        QVERIFY(!empty.isValid());
        QVERIFY(empty.canHavePanoPages());
        QCOMPARE(empty.usablePrintSize(key(PageTypePanoWingPage, 1)), QSize(0, 0));
    }

    void printFormats_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("defaultCrop");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("spaceMagnitude");
        // 152 mm at 300 dpi: 1795.3 print pixels; 305 mm: 3602.4.
        QTest::newRow("print prefers the frame size")
            << 1 << QStringLiteral("<page width='152' height='102' frame_size_width='150'/>")
            << int(CROP_TYPE_FRAME_SIZE) << 1795 << int(SpaceMagnitude150);
        QTest::newRow("print without frame size")
            << 1 << QStringLiteral("<page width='152' height='102' max_width='305'/>") << int(CROP_TYPE_ORIGINAL)
            << 3602 << int(SpaceMagnitude150);
        QTest::newRow("premium square print") << 18 << QStringLiteral("<page width='102' height='102'/>")
                                              << int(CROP_TYPE_ORIGINAL) << 1205 << int(SpaceMagnitude150);
        // 600 x 400 is 2:3; 400 x 300 is 3:4.
        QTest::newRow("poster 2:3") << 3 << QStringLiteral("<page width='600' height='400'/>")
                                    << int(CROP_TYPE_POSTER_2_3) << 7087 << int(SpaceMagnitude2400);
        QTest::newRow("poster 3:4") << 3 << QStringLiteral("<page width='400' height='300'/>")
                                    << int(CROP_TYPE_POSTER_3_4) << 4724 << int(SpaceMagnitude1200);
    }
    void printFormats()
    {
        QFETCH(int, group);
        QFETCH(QString, page);
        QFETCH(int, defaultCrop);
        QFETCH(int, maxLength);
        QFETCH(int, spaceMagnitude);
        const RkAPMArticleDefinition article = definition(print(group, page));
        QVERIFY(article.isValid());
        QCOMPARE(int(article.defaultCropType().value()), defaultCrop);
        QVERIFY(article.supportedCropTypes().contains(article.defaultCropType()));
        QCOMPARE(article.maxLengthInPixels(), maxLength);
        QCOMPARE(int(article.spaceMagnitude().value()), spaceMagnitude);
    }

    void premiumPrintFallsBackToASupportedFormat()
    {
        // A premium print prefers 2:3 (the frame size) but offers only the
        // original and the square format: the smaller of the two is taken.
        const RkAPMArticleDefinition article = definition(print(18, QStringLiteral("<page width='102' height='102'/>")));
        QCOMPARE(article.supportedCropTypes(),
                 QSet<RkCropType>({RkCropType(CROP_TYPE_ORIGINAL), RkCropType(CROP_TYPE_SQUARE)}));
        QCOMPARE(article.defaultCropType(), RkCropType(CROP_TYPE_ORIGINAL));
    }

    void printSizes()
    {
        const RkAPMArticleDefinition article = definition(
            print(1, QStringLiteral("<page width='152' height='102' frame_size_width='150' "
                                    "extra_width_left_right='1' extra_height_top_bottom='1'/>")));
        // The extra frame adds 1 mm on each side: 1540 x 1040 internal pixels.
        QCOMPARE(article.frameWidth(), 10);
        QCOMPARE(article.printSizeInMM(), QSize(154, 104));
        QCOMPARE(article.printSizeInPixel(), QSize(1819, 1228));
        QCOMPARE(article.length(RkCropType(CROP_TYPE_FRAME_SIZE)), 1500);
        QCOMPARE(article.length(RkCropType(CROP_TYPE_PANORAMA)), 0);
        QCOMPARE(article.printSizeInMM(RkCropType(CROP_TYPE_FRAME_SIZE)), QSize(150, 104));
        QCOMPARE(article.printSizeInPixel(RkCropType(CROP_TYPE_FRAME_SIZE)), QSize(1772, 1228));
        QVERIFY(article.printSizeIs2By3());
        QVERIFY(!article.printSizeIs3By4());
        QVERIFY(!article.allowsVariableWidth());
        // 300 dpi print with green from 200 and yellow from 100 dpi.
        QCOMPARE(article.qualityScaleForPixelPerMM(8.0), 2);
        QCOMPARE(article.qualityScaleForPixelPerMM(4.0), 1);
        QCOMPARE(article.qualityScaleForPixelPerMM(3.0), 0);
        QCOMPARE(article.qualityScaleForPixelPerMM(0.0), -1);
    }

    void calendarCovers_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("simplex, one page") << "CALENDAR_SIMPLEX" << 1 << 1 << qint64(CoverTypeCalendarOnePage);
        QTest::newRow("simplex, two pages") << "CALENDAR_SIMPLEX" << 2 << 1
                                            << qint64(CoverTypeCalendarAnnualDuplex);
        QTest::newRow("simplex, 13 pages") << "CALENDAR_SIMPLEX" << 13 << 1 << qint64(CoverTypeCalendarSimplex);
        QTest::newRow("simplex, 25 pages") << "CALENDAR_SIMPLEX" << 25 << 1 << qint64(CoverTypeCalendarDuplex);
        QTest::newRow("duplex, 13 pages") << "CALENDAR_DUPLEX" << 13 << 1 << qint64(CoverTypeCalendarSimplex);
        QTest::newRow("duplex, 25 pages") << "CALENDAR_DUPLEX" << 25 << 1 << qint64(CoverTypeCalendarDuplex);
        // The page count compared is pages times pieces.
        QTest::newRow("simplex, 1 page x 2 pieces") << "CALENDAR_SIMPLEX" << 1 << 2
                                                    << qint64(CoverTypeCalendarAnnualDuplex);
    }
    void calendarCovers()
    {
        QFETCH(QString, cover);
        QFETCH(int, pages);
        QFETCH(int, pieces);
        QFETCH(qint64, expected);
        const RkAPMArticleDefinition article = definition(
            QStringLiteral("<article id='3004' group='5' pages='%1' pieces='%2'>"
                           "<type arrangement='calendar' cover='%3'/></article>")
                .arg(pages)
                .arg(pieces)
                .arg(cover));
        QCOMPARE(qint64(article.coverType().value()), expected);
        QCOMPARE(qint64(article.articleClass().value()), qint64(ArticleClassNormalCalendar));
    }

    void fixedPageCounts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("pages");
        QTest::newRow("card with inserted photo") << 6770 << 3;
        QTest::newRow("advent calendar with door back print") << 6322 << 25;
        QTest::newRow("advent calendar 6514") << 6514 << 25;
        QTest::newRow("other article") << 6771 << 10;
    }
    void fixedPageCounts()
    {
        QFETCH(int, id);
        QFETCH(int, pages);
        const RkAPMArticleDefinition article = definition(
            QStringLiteral("<article id='%1' group='5' pages='10' max_pages='40' page_step='2'>"
                           "<type arrangement='card'/></article>")
                .arg(id));
        QCOMPARE(article.numberOfPages(), pages);
        QCOMPARE(article.pageCountOrganization().maxPages(), id == 6771 ? 40 : pages);
    }

    void classDetection_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<qint64>("articleClass");
        const auto gift = [](const QString& type, const QString& line) {
            return QStringLiteral("<article id='3010' group='2'><type arrangement='gift' %1/>"
                                  "<order_txt_lines head='[GIFT]'><line>%2</line></order_txt_lines></article>")
                .arg(type, line);
        };
        const auto addOn = [](const QString& head, const QString& priceClass) {
            return QStringLiteral("<add_on id='3011' group='2' price_class='%1'>"
                                  "<order_txt_lines head='%2'/></add_on>")
                .arg(priceClass, head);
        };
        QTest::newRow("deco print on canvas") << gift("material='deco_print' cover='canvas'", "X=1")
                                              << qint64(ArticleClassDeko);
        QTest::newRow("notebook") << gift("material='notebook'", "X=1") << qint64(ArticleClassDoublePage);
        QTest::newRow("slipcase") << gift(QString(), "TYPE=SLIPCASE") << qint64(ArticleClassSlipcase);
        QTest::newRow("slipcase in lower case") << gift(QString(), "TYPE=slipcase") << qint64(ArticleClassSimpleGift);
        QTest::newRow("agenda") << QStringLiteral("<article id='3012' group='5'><type arrangement='calendar' "
                                                  "cover='AGENDA'/></article>")
                                << qint64(ArticleClassAgenda);
        QTest::newRow("other calendar") << QStringLiteral("<article id='3012' group='5'><type arrangement='calendar' "
                                                          "cover='canvas'/></article>")
                                        << qint64(ArticleClassNormalCalendar);
        QTest::newRow("passe-partout") << addOn("[FRAME]", "PAS1") << qint64(0x20000000);
        QTest::newRow("wall holder of the passe-partout class") << addOn("[WALL_HOLDER]", "PAS1") << qint64(0);
        QTest::newRow("poster wooden strip") << addOn("[WALL_HOLDER]", "PHA1") << qint64(ArticleClassFrameAddOn);
        QTest::newRow("wall holder") << addOn("[WALL_HOLDER]", "WH2") << qint64(ArticleClassWallholderAddOn);
        QTest::newRow("trivial article outside the print groups")
            << QStringLiteral("<article id='3013' group='2'><type arrangement='trivial'/></article>") << qint64(0);
    }
    void classDetection()
    {
        QFETCH(QString, xml);
        QFETCH(qint64, articleClass);
        const RkAPMArticleDefinition article = definition(xml);
        QCOMPARE(qint64(article.articleClass().value()), articleClass);
        // A definition without a class is not valid.
        QCOMPARE(article.isValid(), articleClass != 0);
    }

    void furtherConditions_data()
    {
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<int>("value");
        QTest::newRow("two elements, key in capitals, unknown word")
            << QStringLiteral("<further_conditions><further_condition condition='designRequired'/>"
                              "<further_condition condition='MAPSINCLUDED, nokey'/></further_conditions>")
            << 516;
        QTest::newRow("empty condition") << QStringLiteral(
            "<further_conditions><further_condition condition=''/></further_conditions>")
                                         << 0;
        QTest::newRow("no conditions") << QString() << 0;
    }
    void furtherConditions()
    {
        QFETCH(QString, conditions);
        QFETCH(int, value);
        const RkAPMArticleConditions found =
            definition(QStringLiteral("<article id='3020' group='2'><type arrangement='photobook'/>%1</article>")
                           .arg(conditions))
                .furtherConditions();
        QCOMPARE(int(found.value()), value);
        QCOMPARE(found.designRequired(), (value & 512) != 0);
        QCOMPARE(found.geoMapsIncluded(), (value & 4) != 0);
        QVERIFY(!found.wallholderAndFrameNotAllowed());
        // Callers ask one condition at a time: a combined value names no class.
        QCOMPARE(qint64(found.articleClasses(RkAPMArticleConditions(RkAPMArticleConditionsEnum(24))).value()),
                 qint64(0));
    }

    void updateKeepsIdentity()
    {
        RkAPMArticleDefinition stored = definition(
            QStringLiteral("<article id='3005' name='Alt' group='2' price_class='OLD'>"
                           "<type arrangement='photobook'/></article>"));
        const RkAPMArticleDefinition handedOut = stored;
        const RkAPMArticleDefinition newer = definition(
            QStringLiteral("<article id='3006' name='Neu' group='7' price_class='NEW'>"
                           "<type arrangement='card'/></article>"));
        stored.update(newer);
        QCOMPARE(handedOut.name(), QStringLiteral("Neu"));
        QCOMPARE(handedOut.shippingGroupId().id(), 7);
        QCOMPARE(handedOut.articleId().id(), 3005);
        QCOMPARE(qint64(handedOut.articleClass().value()), qint64(ArticleClassBook));
        QCOMPARE(handedOut.priceClass(), RkPriceClass(QStringLiteral("OLD")));
    }
};

RK_REGISTER_TEST(TestRkAPMArticleDefinition)
#include "TestRkAPMArticleDefinition.moc"
