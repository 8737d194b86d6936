#include <QTest>

#include "RkEnumTableRows.h"
#include "RkFotoBookShape.h"
#include "RkImageFXs.h"
#include "RkJigType.h"
#include "RkPageNamingStyle.h"
#include "RkProductAlignmentStyle.h"
#include "RkSurroundingType.h"
#include "RkTestRegistry.h"
#include "RkXMLRewriterStrategy.h"

// Product descriptions, project files and the download portal read and write
// these keys; every row is fixed.
class TestRkProductPropertiesEnumerations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jigType_data()
    {
        addEnumTableRows({
            {"unknown", 0, true},
            {"background", 1, true},
            {"background_refinement", 1, false},
            {"backgrounds", 1, false},
            {"Hintergrund", 1, false},
            {"content", 4, true},
            {"contents", 4, false},
            {"clipart", 2, true},
            {"cliparts", 2, false},
            {"layout", 8, true},
            {"Layouts", 8, false},
            {"passepartout", 16, true},
            {"fading", 16, false},
            {"masks", 16, false},
            {"styles_v2", 2048, true},
            {"frame", 128, true},
            {"Rahmen", 128, false},
            {"frame_passepartout", 256, true},
            {"frame_glas", 512, true},
            {"wallholder", 1024, true},
            {"storybook", 4096, true},
            {"variant_template", 8192, true},
        });
    }
    void jigType() { checkEnumTableRow<RkJigType>(); }

    void imageFXs_data()
    {
        addEnumTableRows({
            {"grayscale", 1, true},
            {"gray", 1, false},
            {"none", 0, true},
            {"", 0, false},
            {"PRESERVE_ALPHA_CHANNEL", 4, true},
        });
    }
    void imageFXs() { checkEnumTableRow<RkImageFXs>(); }

    void productAlignmentStyle_data()
    {
        addEnumTableRows({
            {"normal", 0, true},
            {"card", 1, true},
            {"vario_card", 2, true},
            {"collegeblock", 4, true},
            {"foto_advent_calendar", 8, true},
        });
    }
    void productAlignmentStyle() { checkEnumTableRow<RkProductAlignmentStyle>(); }

    void pageNamingStyle_data()
    {
        addEnumTableRows({
            {"none", 0x200000, true},
            {"book", 0x1, true},
            {"calendar", 0x2, true},
            {"single_sided_card", 0x4, true},
            {"both_sided_card", 0x8, true},
            {"memory", 0x10, true},
            {"college_block", 0x20, true},
            {"sticker", 0x100, true},
            {"addressbook", 0x200, true},
            {"premium-pillow", 0x40, true},
            {"calendar_annual_duplex", 0x400, true},
            {"playing_cards", 0x800, true},
            {"quartet_cards", 0x2000, true},
            {"sheepshead_cards", 0x10000, true},
            {"numbered_cards", 0x4000, true},
            {"agenda", 0x8000, true},
            {"postcard", 0x20000, true},
            {"art_print", 0x40000, true},
            {"adventcalendar", 0x80000, true},
            {"deluxeadventcalendar", 0x400000, true},
            {"mini_print", 0x100000, true},
            {"picture_box", 0x800000, true},
            {"magnet", 0x1000000, true},
            {"adventcalendar_door_backprint", 0x2000000, true},
            {"kids_book", 0x4000000, true},
            {"card_with_inserted_card", 0x8000000, true},
            {"laying_game", 0x10000000, true},
            {"poster_with_cutout", 0x20000000, true},
            {"adv41", 0x40000000, true},
            {"slipcase", -2147483648LL, true},
        });
    }
    void pageNamingStyle() { checkEnumTableRow<RkPageNamingStyle>(); }

    void fotoBookShape_data()
    {
        addEnumTableRows({
            {"UNKONWN", 0, true},
            {"mini", 1, true},
            {"tiny", 2, true},
            {"a5-landscape", 4, true},
            {"a5-quadratic", 8, true},
            {"a4", 16, true},
            {"a4-landscape", 32, true},
            {"quadratic", 64, true},
            {"xl", 128, true},
            {"xxl", 256, true},
            {"xxl-landscape", 512, true},
        });
    }
    void fotoBookShape() { checkEnumTableRow<RkFotoBookShape>(); }

    void rewriterStrategy_data()
    {
        addEnumTableRows({
            {"RewriteOneToTwoSides", 1, true},
            {"RewriteOneToTwoPages", 2, true},
            {"RewriteEasyToVario", 4, true},
            {"RewriteSplitInTwoProjects", 8, true},
            {"RewriteOneSidedEasyToTwoSidedVario", 5, true},
            {"RewriteOneSidedVario10ToTwoSidedVario5", 9, true},
        });
    }
    void rewriterStrategy() { checkEnumTableRow<RkXMLRewriterStrategy>(); }

    void surroundingType_data()
    {
        addEnumTableRows({
            {"BOOK", 1, true},
            {"PHOTOPAPERBOOK", 64, true},
            {"GIFT", 2, true},
            {"BORDER", 4, true},
            {"CALENDAR", 8, true},
            {"FRAME", 16, true},
            {"FRAME_COMBINED", 8192, true},
            {"COLLEGEBLOCK", 32, true},
            {"KIDS", 128, true},
            {"NOTEBOOK", 256, true},
            {"ADVENTCALENDAR", 512, true},
            {"TILED", 1024, true},
            {"VARIANT_TEMPLATE", 2048, true},
            {"SLIPCASE", 4096, true},
            {"POSTER_WITH_CUTOUT", 16384, true},
            {"XMAS_PENDANT", 32768, true},
            {"CALENDAR_WITH_PERFORATION", 65536, true},
            {"CALENDAR_FINELINE", 131072, true},
        });
    }
    void surroundingType() { checkEnumTableRow<RkSurroundingType>(); }

    void defaultsAndCombinations()
    {
        QCOMPARE(int(RkPageNamingStyle(QStringLiteral("no such style")).value()), 0);
        QCOMPARE(RkPageNamingStyle(PageNamingUnknown).encode(), QStringLiteral("UNKOWN"));
        QCOMPARE(int(RkXMLRewriterStrategy(QStringLiteral("RewriteSplitInTwoProjects, RewriteOneToTwoSides")).value()), 9);
        QCOMPARE(RkXMLRewriterStrategy(RkXMLRewriterStrategyEnum(9)).encode(),
                 QStringLiteral("RewriteOneSidedVario10ToTwoSidedVario5"));
        QVERIFY(!RkXMLRewriterStrategy(QStringLiteral("nonsense")).isValid());
        QCOMPARE(int(RkImageFXs(QStringLiteral("grayscale,PRESERVE_ALPHA_CHANNEL")).value()), 5);
        QVERIFY(RkImageFXs(RkImageFXsEnum(5)).isGray());
        QCOMPARE(RkImageFXs(RkImageFXsEnum(5)).encodeCSV(), QStringLiteral("grayscale, PRESERVE_ALPHA_CHANNEL"));
        QCOMPARE(int(RkImageFXs(QStringLiteral("grayscale,")).value()), 1);
        QCOMPARE(RkImageFXs(ImageFXsNone).encodeCSV(), QString());
        QVERIFY(!RkProductAlignmentStyle(QStringLiteral("card, collegeblock")).hasOnlySinglePages());
        QVERIFY(RkProductAlignmentStyle(QStringLiteral("card")).hasOnlySinglePages());
        QCOMPARE(int(RkSurroundingType(QStringLiteral("frame,tiled")).value()), 16 | 1024);
        QCOMPARE(int(RkFotoBookShape(QStringLiteral("large")).value()), 0);
    }
};

RK_REGISTER_TEST(TestRkProductPropertiesEnumerations)
#include "TestRkProductPropertiesEnumerations.moc"
