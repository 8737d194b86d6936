#include <QDomDocument>
#include <QFont>
#include <QTest>
#include <cfloat>

#include "RkFixedTranslator.h"
#include "RkMargins.h"
#include "RkOrientation.h"
#include "RkPageContext.h"
#include "RkPageSizeKey.h"
#include "RkPageSizeSpec.h"
#include "RkSpaceMagnitude.h"
#include "RkTestRegistry.h"

class TestRkPageVocabulary : public QObject
{
    Q_OBJECT
    RkFixedTranslator myTranslator;

private Q_SLOTS:
    void initTestCase()
    {
        myTranslator.add("RkSpaceMagnitude", QStringLiteral("XL"), QStringLiteral("Très grand"));
        QCoreApplication::installTranslator(&myTranslator);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&myTranslator); }

    void pageTypeRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rendering");
        QTest::addColumn<int>("orderNumber");
        QTest::addColumn<int>("templates");
        QTest::addColumn<int>("fotos");
        QTest::newRow("no key") << "nonsense" << 2 << -1 << 0 << 3;
        QTest::newRow("fullcover") << "fullcover" << 2 << 0 << 7 << 3;
        QTest::newRow("slipcasebackcover") << "slipcasebackcover" << 1 << 1 << 7 << 3;
        QTest::newRow("slipcasefrontcover") << "slipcasefrontcover" << 1 << 2 << 7 << 3;
        QTest::newRow("normalpage") << "normalpage" << 1 << -1 << 3 << 3;
        QTest::newRow("pc57insertedfoto") << "pc57insertedfoto" << 2 << 0 << 7 << 3;
        QTest::newRow("emptypage") << "emptypage" << 0 << -1 << 0 << 0;
        QTest::newRow("calendarcoverback") << "calendarcoverback" << 0 << 1 << 0 << 0;
        QTest::newRow("leather") << "leather" << 2 << 0 << 7 << 0;
        QTest::newRow("panobasepage") << "panobasepage" << 1 << -1 << 3 << 3;
    }
    void pageTypeRules()
    {
        QFETCH(QString, key);
        QFETCH(int, rendering);
        QFETCH(int, orderNumber);
        QFETCH(int, templates);
        QFETCH(int, fotos);
        const RkPageType type(key);
        QCOMPARE(type.productionRenderingRule(), rendering);
        QCOMPARE(type.explicitOrderPageNumber(), orderNumber);
        QCOMPARE(type.acceptTemplateRule(), templates);
        QCOMPARE(type.acceptFotoRule(), fotos);
    }

    void spotColorsOnPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("colors");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("leather gold") << "leather" << QList<int>{2} << true;
        QTest::newRow("leather embossing") << "leather" << QList<int>{1} << false;
        QTest::newRow("leather silver ink") << "leather" << QList<int>{16} << false;
        QTest::newRow("leather nothing") << "leather" << QList<int>{} << true;
        QTest::newRow("content gold") << "normalpage" << QList<int>{2} << false;
        QTest::newRow("content silver ink") << "normalpage" << QList<int>{16} << true;
        QTest::newRow("content ink and gold") << "normalpage" << QList<int>{2, 16} << true;
        QTest::newRow("fullcover nothing") << "fullcover" << QList<int>{} << true;
        QTest::newRow("content nothing") << "normalpage" << QList<int>{} << false;
    }
    void spotColorsOnPages()
    {
        QFETCH(QString, page);
        QFETCH(QList<int>, colors);
        QFETCH(bool, allowed);
        QList<RkSpotColor> list;
        for (int color : colors)
            list.append(RkSpotColor(RkSpotColorEnum(color)));
        QCOMPARE(RkPageType(page).isSpotColorAllowed(list), allowed);
    }

    void alignments()
    {
        QCOMPARE(RkPageAlignment(QStringLiteral("middle")).describe(), QStringLiteral("auf dem Buchrücken"));
        QCOMPARE(RkPageAlignment(QStringLiteral("center")).describe(), QStringLiteral("mittig"));
        QCOMPARE(RkPageAlignment(RkPageAlignmentEnum(3)).describe(), QString());
        const RkPageAlignment right(PageAlignmentRight);
        QCOMPARE(right.modifyProductionPath("/out/page7.PDF", true), QStringLiteral("/out/page7_right.pdf"));
        QCOMPARE(right.modifyProductionPath("/out/page7.pdf", false), QStringLiteral("/out/page7_center.pdf"));
        QCOMPARE(right.modifyProductionPath(QString(), true), QString());
        QCOMPARE(right.modifyProductionPath("/out/page7.png", true), QStringLiteral("/out/page7.png"));
        QCOMPARE(right.modifyProductionPath("a.pdf.pdf", true), QStringLiteral("a_right.pdf_right.pdf"));
    }

    void contexts()
    {
        const RkPageContext contentLeft{RkPageType(PageTypeNormalPage), RkPageAlignment(PageAlignmentLeft)};
        QVERIFY(contentLeft.matchesWith(RkPageContext(RkPageType(PageTypeAll), RkPageAlignment(RkPageAlignmentEnum(3)))));
        QVERIFY(!contentLeft.matchesWith(RkPageContext(RkPageType(PageTypeCover), RkPageAlignment(RkPageAlignmentEnum(3)))));
        QVERIFY(!RkPageContext(RkPageType(PageTypeNormalPage), RkPageAlignment()).isValid());
        QCOMPARE(contentLeft.dump(), QStringLiteral("normalpage left"));
        QVERIFY(RkPageContext(RkPageType(PageTypeSpine), RkPageAlignment(PageAlignmentRight)) < contentLeft);
    }

    void orientationFromSize_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("orientation");
        QTest::newRow("300x200") << QSizeF(300, 200) << 2;
        QTest::newRow("200x300") << QSizeF(200, 300) << 1;
        QTest::newRow("100x100") << QSizeF(100, 100) << 4;
        QTest::newRow("110x100") << QSizeF(110, 100) << 4;
        QTest::newRow("100x110") << QSizeF(100, 110) << 4;
        QTest::newRow("111x100") << QSizeF(111, 100) << 2;
        QTest::newRow("90x100") << QSizeF(90, 100) << 1;
        QTest::newRow("50x100") << QSizeF(50, 100) << 8;
        QTest::newRow("200x100") << QSizeF(200, 100) << 16;
        QTest::newRow("0x0") << QSizeF(0, 0) << 0;
        QTest::newRow("10x0") << QSizeF(10, 0) << 16;
        QTest::newRow("negative") << QSizeF(-10, 5) << 0;
    }
    void orientationFromSize()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, orientation);
        QCOMPARE(int(RkOrientation::createFromSize(size).value()), orientation);
    }

    void orientationQueries()
    {
        const RkOrientation both(RkOrientationEnum(3));
        QCOMPARE(both.humanReadable(), QString());
        QCOMPARE(both.previewFileNamePrefix(), QStringLiteral("portrait"));
        QCOMPARE(both.defaultWidthHeightRatio(), 1.0);
        QCOMPARE(both.encodeForDLP(), QStringLiteral("none"));
        QCOMPARE(both.foldMargin(1000), 0);
        QCOMPARE(RkOrientation(OrientationAll).encodeForDLP(), QStringLiteral("portrait"));
        QCOMPARE(RkOrientation(OrientationPortrait).foldMargin(1000), 53);
        QCOMPARE(RkOrientation(OrientationLandscape).foldMargin(1000), 40);
        QCOMPARE(RkOrientation(OrientationSquare).foldMargin(1000), 44);
        QCOMPARE(int(RkOrientation(QStringLiteral("none"), QSizeF(300, 200)).value()), 2);
        QCOMPARE(int(RkOrientation::createFromPageTilt(RkAngle(0)).value()), 2);
        QCOMPARE(int(RkOrientation::createFromPageTilt(RkAngle(90)).value()), 1);

        QDomDocument document;
        QDomElement parent = document.createElement("t");
        RkOrientation(OrientationAll).toTemplates2Format(parent);
        QVERIFY(parent.firstChildElement().isNull());
        RkOrientation(RkOrientationEnum(5)).toTemplates2Format(parent);
        QStringList written;
        for (QDomElement e = parent.firstChildElement("orientation"); !e.isNull(); e = e.nextSiblingElement("orientation"))
            written << e.text();
        written.sort();
        QCOMPARE(written, QStringList({"portrait", "square"}));
    }

    void marginsAndSizes()
    {
        const RkMargins margins(5, 7);
        QCOMPARE(margins.left(), 7);
        QCOMPARE(margins.bottom(), 5);
        QCOMPARE(margins.totalMarginWH(), QSize(14, 10));
        QCOMPARE(margins.topLeft(), QPoint(7, 5));
        QVERIFY(RkMargins(1, 2, 3, 4) == RkMargins(1, 2, 3, 4));
        QVERIFY(RkMargins().allNull());
        RkMargins moved = RkMargins(1, 2, 3, 4);
        RkMargins target(std::move(moved));
        QCOMPARE(target.right(), 4);

        RkPageSizeSpec pageSize(QSize(2000, 1500), RkMargins(20, 20, 30, 30));
        QCOMPARE(pageSize.totalSize(), QSize(2060, 1540));
        QCOMPARE(pageSize.topLeftOffsetOfUsablePrintArea(), QPoint(30, 20));
        QCOMPARE(pageSize.slipcaseTranslationPoint(), QPointF(0, 0));
        RkPageSizeSpec withSlipcase = pageSize;
        withSlipcase.setUsableSlipcaseCoverSize(QSize(1900, 1400));
        QCOMPARE(withSlipcase.slipcaseTranslationPoint(), QPointF(0, 50.0));
        QVERIFY(withSlipcase == pageSize);
        withSlipcase.setUsableSlipcaseCoverSize(QSize(1900, 1600));
        QCOMPARE(withSlipcase.slipcaseTranslationPoint(), QPointF(0, -50.0));
    }

    void sizeKeys()
    {
        const RkPageSizeKey key(RkPageType(PageTypeNormalPage), 1);
        QCOMPARE(int(key.alignment().value()), 127);
        QVERIFY(key.isValid());
        QVERIFY(!RkPageSizeKey(RkPageType(PageTypeNormalPage), -1).isValid());
        QVERIFY(!RkPageSizeKey(RkPageType(), 1).isValid());
        QCOMPARE(RkPageSizeKey(RkPageType(PageTypeNormalPage), 5).dump(), QStringLiteral("normalpage  5"));
    }

    void spaceMagnitudeClasses_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("magnitude");
        QTest::newRow("100") << 100 << 1;
        QTest::newRow("101") << 101 << 2;
        QTest::newRow("220") << 220 << 8;
        QTest::newRow("221") << 221 << 16;
        QTest::newRow("2100") << 2100 << 1024;
        QTest::newRow("2101") << 2101 << 2048;
        QTest::newRow("negative") << -5 << 1;
    }
    void spaceMagnitudeClasses()
    {
        QFETCH(int, area);
        QFETCH(int, magnitude);
        QCOMPARE(int(RkSpaceMagnitude::fromSquareCentimeters(area).value()), magnitude);
    }

    void spaceMagnitudeRules()
    {
        QCOMPARE(int(RkSpaceMagnitude::estimateByAreaSizes(0.1).value()), 32);
        QCOMPARE(int(RkSpaceMagnitude::estimateByAreaSizes(0.0).value()), 0);
        // A share too small for an integer area is the largest class, not an overflow.
        QCOMPARE(int(RkSpaceMagnitude::estimateByAreaSizes(1e-300).value()), 2048);
        QCOMPARE(int(RkSpaceMagnitude::estimateByAreaSizes(DBL_MIN).value()), 2048);
        const RkSpaceMagnitude a4(SpaceMagnitude600);
        const RkSpaceMagnitude a2(SpaceMagnitude2400);
        QCOMPARE(a4.scaleFactorForArea(a2), 4.0);
        QCOMPARE(a4.scaleFactorPerDimension(a2), 2.0);
        QCOMPARE(a4.scaleFactorForArea(RkSpaceMagnitude()), 1.0);
        // A combination of classes has no normative size: no division by zero.
        QCOMPARE(a4.scaleFactorForArea(RkSpaceMagnitude(SpaceMagnitudeNormal)), 1.0);
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitudeNormal).scaleFactorForArea(a4), 1.0);
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitude220).maxReasonableImagesPerPage(), 1);
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitude200).maxReasonableImagesPerPage(), 4);
        QCOMPARE(a4.optimumFotosPerPage(RkOrientation(OrientationPortrait)), 2.8);
        QCOMPARE(a4.optimumFotosPerPage(RkOrientation(OrientationSquare)), 3.0);
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitudeNormal).encodeCSV().split(", ").first(), QStringLiteral("200cm2"));

        QFont points;
        points.setPointSizeF(10);
        QCOMPARE(a4.adaptFont(points, a2).pointSizeF(), 20.0);
        QFont pixels;
        pixels.setPixelSize(15);
        QCOMPARE(a2.adaptFont(pixels, a4).pixelSize(), 7);
    }

    void spaceMagnitudeNames()
    {
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitude50).humanReadableName(), QStringLiteral("Undefiniert"));
        QCOMPARE(RkSpaceMagnitude(RkSpaceMagnitudeEnum(3)).humanReadableName(), QStringLiteral("Undefiniert"));
        QCOMPARE(int(RkSpaceMagnitude::createFromHumanReadable(QStringLiteral("A4")).value()), 128);
        QCOMPARE(int(RkSpaceMagnitude::createFromHumanReadable(QStringLiteral("keine Größe")).value()), 0);
        QCOMPARE(int(RkSpaceMagnitude::createFromHumanReadable(QString()).value()), 0);
        // A translated name outside ASCII is found again.
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitude900).humanReadableName(), QStringLiteral("Très grand"));
        QCOMPARE(int(RkSpaceMagnitude::createFromHumanReadable(QStringLiteral("Très grand")).value()), 256);
    }
};

RK_REGISTER_TEST(TestRkPageVocabulary)
#include "TestRkPageVocabulary.moc"
