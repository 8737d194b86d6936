#include <QDomDocument>
#include <QTest>

#include "RkPageSizeData.h"
#include "RkPageSizeDataPanoBase.h"
#include "RkPageSizeDataPanoWing.h"
#include "RkPrintQuality.h"
#include "RkTestRegistry.h"


class TestRkPageSizeData : public QObject
{
    Q_OBJECT

    QDomDocument myDocument;

    QDomElement element(const QString& xml)
    {
        myDocument.setContent(xml);
        return myDocument.documentElement();
    }

    static RkDistanceUnit mm() { return RkDistanceUnit(UNIT_MM); }

private Q_SLOTS:
    void pageWithExtraWidth()
    {
        const RkPageSizeData page(element(QStringLiteral(
                                      "<page width='200' height='300' extra_width_left_right='3' "
                                      "extra_height_top_bottom='0' bleed_left_right='2' bleed_top_bottom='2.5'/>")),
                                  mm(), RkArticleClass(ArticleClassBook), RkPageSizeData());
        QCOMPARE(page.pageSizeInPixel(), QSize(2060, 3000));
        QCOMPARE(page.extraPageSizeInPixel(), QSize(30, 0));
        QCOMPARE(page.pageBleedMarginsInPixel(), RkBleedMargin(20, 25));
        QVERIFY(page.supportedCropTypes().isEmpty());
    }

    void coverFallsBackToThePage()
    {
        const RkPageSizeData page(
            element(QStringLiteral("<page width='200' height='300' extra_width_left_right='3' "
                                   "extra_height_top_bottom='1' bleed_left_right='2' bleed_top_bottom='2'/>")),
            mm(), RkArticleClass(ArticleClassBook), RkPageSizeData());
        // No size of its own: the page's size unchanged, its own extra not added.
        const RkPageSizeData noSize(
            element(QStringLiteral("<cover extra_width_left_right='9' extra_height_top_bottom='9'/>")), mm(),
            RkArticleClass(ArticleClassBook), page);
        QCOMPARE(noSize.pageSizeInPixel(), QSize(2060, 3020));
        QCOMPARE(noSize.extraPageSizeInPixel(), QSize(90, 90));
        // A size without extras takes the page's extra and adds it twice.
        const RkPageSizeData sized(element(QStringLiteral("<cover width='400' height='310' bleed_left_right='5'/>")),
                                   mm(), RkArticleClass(ArticleClassBook), page);
        QCOMPARE(sized.pageSizeInPixel(), QSize(4060, 3120));
        // Only one bleed attribute: the page's bleed stays.
        QCOMPARE(sized.pageBleedMarginsInPixel(), RkBleedMargin(20, 20));
    }

    void cropFormats_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<qint64>("articleClass");
        QTest::addColumn<QList<int>>("formats");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("foto without max") << "<page width='1000' height='1500' units='pixel'/>"
                                          << qint64(ArticleClassFoto) << QList<int>{1} << QList<int>{1000};
        QTest::newRow("foto with max and frame")
            << "<page width='1000' height='1500' max_width='1800' frame_size_width='1200' pano_16_to_9_width='2667'/>"
            << qint64(ArticleClassFoto) << QList<int>{1, 2, 8} << QList<int>{1800, 1200, 2667};
        QTest::newRow("premium square") << "<page width='1200' height='1200'/>" << qint64(ArticleClassPremiumFoto)
                                        << QList<int>{1, 4} << QList<int>{1200, 1200};
        QTest::newRow("poster 2:3") << "<page width='2000' height='3000'/>" << qint64(ArticleClassPosterFoto)
                                    << QList<int>{16} << QList<int>{2000};
        QTest::newRow("poster 3:4") << "<page width='3000' height='4000'/>" << qint64(ArticleClassPosterFoto)
                                    << QList<int>{32} << QList<int>{3000};
        QTest::newRow("no photo print") << "<page width='1000' height='1500' frame_size_width='1200'/>"
                                        << qint64(ArticleClassBook) << QList<int>{} << QList<int>{};
    }
    void cropFormats()
    {
        QFETCH(QString, xml);
        QFETCH(qint64, articleClass);
        QFETCH(QList<int>, formats);
        QFETCH(QList<int>, lengths);
        const RkPageSizeData page(element(xml), RkDistanceUnit(UNIT_PIXEL),
                                  RkArticleClass(RkArticleClassEnum(articleClass)), RkPageSizeData());
        QCOMPARE(page.supportedCropTypes().size(), formats.size());
        for (qsizetype i = 0; i < formats.size(); ++i)
            QCOMPARE(page.length(RkCropType(RkCropTypeEnum(formats.at(i)))), lengths.at(i));
        QCOMPARE(page.length(RkCropType(CROP_TYPE_POSTER_3_4)) == 0, !formats.contains(32));
    }

    void millimetres()
    {
        const RkPageSizeData page(QSize(2065, 2964), RkBleedMargin());
        QCOMPARE(page.pageSizeInMM(), QSize(207, 296));
        QCOMPARE(page.pageSizeInMM(RkCropType(CROP_TYPE_ORIGINAL)), QSize(0, 296));
        QCOMPARE(page.maxEdgeLengthInPixels(), 2964);
    }

    void ratios_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("twoByThree");
        // 500 lies a little closer to 1.5 than to 4/3.
        QTest::newRow("zero side") << QSize(0, 500) << 500.0 << true;
        QTest::newRow("3:2") << QSize(300, 200) << 1.5 << true;
        QTest::newRow("4:3") << QSize(400, 300) << 4.0 / 3.0 << false;
        QTest::newRow("midway") << QSize(1700, 1200) << 1700.0 / 1200.0 << true;
    }
    void ratios()
    {
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(bool, twoByThree);
        const RkPageSizeData page(size, RkBleedMargin());
        QCOMPARE(page.printSizeRatio(), ratio);
        QCOMPARE(page.printSizeIs2By3(), twoByThree);
        QCOMPARE(page.printSizeIs3By4(), !twoByThree);
    }

    void panoramaWidths()
    {
        const RkPageSizeData page(QSize(2000, 3000), RkBleedMargin(10, 10));
        const QDomElement pano = element(QStringLiteral("<panorama_page base_width='150' height='300' width='100'/>"));
        const RkPageSizeDataPanoBase base(pano, mm(), RkArticleClass(ArticleClassBook), page);
        QCOMPARE(base.pageSizeInPixel(), QSize(1500, 3000));
        const RkPageSizeDataPanoWing wing(pano, mm(), RkArticleClass(ArticleClassBook), page);
        QCOMPARE(wing.pageSizeInPixel(), QSize(-1, -1));
    }

    void printQualityReading_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("print_quality") << "<article><print_quality dpi='400' dpi_green='200' "
                                          "pt_minimum_fontsize='8' minimum_fontsize='99'/><size dpi='1'/></article>"
                                       << QList<int>{400, 200, 90, 8};
        QTest::newRow("size") << "<article><size dpi='250' dpi_yellow='70' minimum_fontsize='7'/></article>"
                              << QList<int>{250, 150, 70, 7};
        QTest::newRow("neither") << "<article/>" << QList<int>{300, 150, 90, 6};
    }
    void printQualityReading()
    {
        QFETCH(QString, xml);
        QFETCH(QList<int>, values);
        const RkPrintQuality quality = RkPrintQuality::createFromDravo(element(xml));
        QCOMPARE(quality, RkPrintQuality(values.at(0), values.at(1), values.at(2), values.at(3)));
    }

    void qualityLevels_data()
    {
        QTest::addColumn<double>("pixelsPerMM");
        QTest::addColumn<int>("level");
        QTest::newRow("green") << 6.0 << 2;
        QTest::newRow("yellow") << 4.0 << 1;
        QTest::newRow("red") << 3.5 << 0;
        QTest::newRow("none") << 0.0 << -1;
        QTest::newRow("negative") << -2.0 << -1;
    }
    void qualityLevels()
    {
        QFETCH(double, pixelsPerMM);
        QFETCH(int, level);
        QCOMPARE(RkPrintQuality().qualityScaleForPixelPerMM(pixelsPerMM), level);
    }

    void printPixels()
    {
        QCOMPARE(RkPrintQuality().printSizeInPixel(QSize(100, 150)), QSize(1181, 1772));
    }
};

RK_REGISTER_TEST(TestRkPageSizeData)
#include "TestRkPageSizeData.moc"
