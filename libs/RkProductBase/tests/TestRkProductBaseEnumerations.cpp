#include <QTest>

#include "RkArticleClass.h"
#include "RkCoverType.h"
#include "RkDlpType.h"
#include "RkEnumTableRows.h"
#include "RkFotoPaperType.h"
#include "RkMaterialType.h"
#include "RkOrientation.h"
#include "RkPageAlignment.h"
#include "RkPageBinding.h"
#include "RkPageType.h"
#include "RkPaperType.h"
#include "RkProductArrangement.h"
#include "RkSpaceMagnitude.h"
#include "RkTestRegistry.h"

// The keys of these tables are read and written by project files, product
// descriptions and the order server; every row is fixed.
class TestRkProductBaseEnumerations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coverType_data()
    {
        addEnumTableRows({
            {"HARDCOVER", 0x1, true},
            {"HARD", 0x1, false},
            {"SOFTCOVER", 0x2, true},
            {"SOFT", 0x2, false},
            {"CALENDAR_SIMPLEX", 0x20, true},
            {"wall_calendar", 0x20, false},
            {"CALENDAR_DUPLEX", 0x40, true},
            {"table_calendar", 0x40, false},
            {"CALENDAR_ONE_PAGE", 0x80, true},
            {"CALENDAR_ANNUAL_SIMPLEX", 0x80, false},
            {"CALENDAR_ANNUAL_DUPLEX", 0x100, true},
            {"GIFT", 0x200, true},
            {"BOOKLET", 0x10, true},
            {"tacked", 0x10, false},
            {"CROMOLINEN", 0x4, true},
            {"CROMO", 0x4, false},
            {"LEATHER", 0x8, true},
            {"AGENDA", 0x400, true},
            {"acryl_glas", 0x800, true},
            {"canvas", 0x1000, true},
            {"alu_dibond", 0x2000, true},
            {"hard_foam", 0x4000, true},
            {"decoration", 0x8000, true},
            {"gallery_print", 0x200000, true},
            {"calender_advent_empty", 0x400000, true},
            {"calender_advent_chocolate", 0x800000, true},
            {"calender_advent_photo", 0x1000000, true},
            {"ceramics", 0x2000000, true},
            {"games", 0x4000000, true},
            {"office", 0x8000000, true},
            {"poster_decoration", 0x10000, true},
            {"poster_premium", 0x20000, true},
            {"poster_self_adhesive", 0x40000, true},
            {"poster_standard", 0x80000, true},
            {"poster_xxl", 0x100000, true},
            {"textiles", 0x10000000, true},
            {"wood", 0x20000000, true},
            {"set", 0x40000000, true},
            {"wire-o", 0x80000000LL, true},
        });
    }
    void coverType() { checkEnumTableRow<RkCoverType>(); }

    void pageBinding_data()
    {
        addEnumTableRows({
            {"unknown", 0, true},
            {"glue", 1, true},
            {"glued", 1, false},
            {"layflat", 2, true},
            {"lay_flat", 2, false},
            {"stapled", 4, true},
            {"spiral", 8, true},
        });
    }
    void pageBinding() { checkEnumTableRow<RkPageBinding>(); }

    void paperType_data()
    {
        addEnumTableRows({
            {"unbekanntes Papier", 0, true},
            {"indigo", 1, true},
            {"digital_printing_standard", 1, false},
            {"indigo-glossy", 2, true},
            {"glossy", 2, false},
            {"digital_printing_glossy", 2, false},
            {"fotopaper", 4, true},
            {"photopaper_matt", 4, false},
            {"fotopaper-glossy", 8, true},
            {"photopaper_glossy", 8, false},
            {"premium", 32, true},
            {"digital_printing_premium", 32, false},
            {"premium-matt", 64, true},
            {"digital_printing_matt", 64, false},
            {"fotopaper-premium-matt", 16, true},
            {"photopaper_classy_matt", 16, false},
            {"digital_printing_recycled", 128, true},
        });
    }
    void paperType() { checkEnumTableRow<RkPaperType>(); }

    void fotoPaperType_data()
    {
        addEnumTableRows({
            {"0", 0, true},
            {"1", 1, true},
            {"glossy", 1, false},
            {"2", 2, true},
            {"matt", 2, false},
        });
    }
    void fotoPaperType() { checkEnumTableRow<RkFotoPaperType>(); }

    void materialType_data()
    {
        addEnumTableRows({
            {"notebook", 1, true},
            {"picture_box", 2, true},
            {"card_playing", 4, true},
            {"deco_print", 8, true},
            {"retro_print", 16, true},
            {"picture_bundle", 32, true},
        });
    }
    void materialType() { checkEnumTableRow<RkMaterialType>(); }

    void pageType_data()
    {
        addEnumTableRows({
            {"fullcover", 32, true},
            {"cover", 984033, true},
            {"spine", 1, true},
            {"emptypage", 16, true},
            {"empty", 16, false},
            {"normalpage", 8, true},
            {"normal", 8, false},
            {"content", 8, false},
            {"cardback", 4, true},
            {"cardfront", 2, true},
            {"normalcardback", 12, true},
            {"normalcardfront", 10, true},
            {"normaladvdoorback", 1032, true},
            {"advdoorback", 1024, true},
            {"duplexcard", 4096, true},
            {"foldedduplexcard", 8192, true},
            {"artprints", 16384, true},
            {"advwithdoorbackprint", 32768, true},
            {"leather", 512, true},
            {"cromolinen", 256, true},
            {"calendarcoverback", 128, true},
            {"calendarcoverfront", 64, true},
            {"calendercoverfront", 64, false},
            {"normalpages", 2048, true},
            {"all", 984057, true},
            {"slipcasefrontcover", 262144, true},
            {"slipcasebackcover", 524288, true},
            {"slipcasespine", 65536, true},
            {"slipcaseemptyspine", 131072, true},
            {"slipcasesequence", 1048576, true},
            {"slipcasecover", 786432, true},
            {"slipcasepages", 983040, true},
            {"pc57insertedfoto", 40, true},
            {"panobasepage", 2097160, true},
            {"panowingpage", 4194312, true},
            {"panorama_base", 2097152, true},
            {"panorama_wing", 4194304, true},
            {"PanoramaPages", 6291456, true},
        });
    }
    void pageType() { checkEnumTableRow<RkPageType>(); }

    void pageAlignment_data()
    {
        addEnumTableRows({
            {"left", 1, true},
            {"leftpage", 1, false},
            {"right", 2, true},
            {"rightpage", 2, false},
            {"top", 16, true},
            {"bottom", 32, true},
            {"center", 64, true},
            {"middle", 4, true},
            {"fullpage", 8, true},
            {"cover", 1, false},
            {"coverpage", 1, false},
        });
    }
    void pageAlignment() { checkEnumTableRow<RkPageAlignment>(); }

    void orientation_data()
    {
        addEnumTableRows({
            {"none", 0, true},
            {"portrait", 1, true},
            {"landscape", 2, true},
            {"portrait_slim", 8, true},
            {"landscape_slim", 16, true},
            {"landscape_large", 2, false},
            {"square", 4, true},
            {"quadratic", 4, false},
            {"all", 31, true},
        });
    }
    void orientation() { checkEnumTableRow<RkOrientation>(); }

    void articleClass_data()
    {
        addEnumTableRows({
            {"none", 0x0, true},
            {"unknown", 0x0, false},
            {"book", 0x1, true},
            {"fotobook", 0x1, false},
            {"doublepage", 0x400, true},
            {"normal_calendar", 0x2, true},
            {"agenda", 0x4, true},
            {"calendar", 0x6, true},
            {"simple_gift", 0x80, true},
            {"gift", 0x3FC0, true},
            {"card", 0x8, true},
            {"deko", 0x10, true},
            {"poster", 0x10, false},
            {"frame", 0x10, false},
            {"foto", 0x8000, true},
            {"premiumfoto", 0x10000, true},
            {"posterfoto", 0x20000, true},
            {"photo", 0x38000, true},
            {"fee", 0x3C0000, true},
            {"canvas", 0x20, true},
            {"art_print", 0x40, true},
            {"advent_calendar", 0x100, true},
            {"playing_card", 0x200, true},
            {"playingcard", 0x200, false},
            {"picture_box", 0x800, true},
            {"nature_bundle", 0x1000, true},
            {"puzzle", 0x2000, true},
            {"slipcase", 0x4000, true},
            {"printfun", 0x7FFF, true},
            {"expressFee", 0x40000, true},
            {"transferFee", 0x80000, true},
            {"paymentFee", 0x100000, true},
            {"shipmentMethodFee", 0x200000, true},
            {"express_fee", 0x40000, false},
            {"transfer", 0x80000, false},
            {"pay_method_fee", 0x100000, false},
            {"shipment_method_fee", 0x200000, false},
            {"article", 0x3FFFF, true},
            {"add_on", 0xFFFFFC00000LL, true},
            {"design_addOn", 0x2000000, true},
            {"frame_addOn", 0x8000000, true},
            {"frame_construction", 0x10000000, true},
            {"wallholder_addOn", 0x80000000LL, true},
            {"wall_holder_gallery_print", 0x80000000LL, false},
            {"pagePackage_addOn", 0x400000, true},
            {"video_addOn", 0x1000000, true},
            {"locrMap_addOn", 0x4000000, true},
            {"envelope_addOn", 0x100000000LL, true},
            {"giftBox_addOn", 0x400000000LL, true},
            {"giftBoxService_addOn", 0x800000000LL, true},
            {"spotColor_addOn", 0x800000, true},
            {"giftWrap_addOn", 0x1000000000LL, true},
            {"matt_cover_addOn", 0x200000000LL, true},
            {"flyleafcolor", 0x2000000000LL, true},
            {"artprint_box_addon", 0x10000000000LL, true},
            {"memo_pocket_addOn", 0x20000000000LL, true},
            {"giftBoxService_cal_addOn", 0x80000000000LL, true},
            {"pre_assembled", 0x100000000000LL, true},
        });
    }
    void articleClass() { checkEnumTableRow<RkArticleClass>(); }

    void dlpType_data()
    {
        addEnumTableRows({
            {"background", 1, true},
            {"template", 4, true},
            {"clipart", 8, true},
            {"mask", 16, true},
            {"style_v2", 2, true},
            {"layoutcollection", 32, true},
            {"form_parameter_data", 128, true},
            {"predefined_project", 256, true},
            {"filter_linnen_capable", 512, true},
            {"storybook", 64, true},
            {"style_v2_coverpage", 1024, true},
            {"style_v2_innerpage", 2048, true},
        });
    }
    void dlpType() { checkEnumTableRow<RkDlpType>(); }

    void spaceMagnitude_data()
    {
        addEnumTableRows({
            {"50cm2", 1, true},
            {"150cm2", 2, true},
            {"A6", 2, false},
            {"200cm2", 4, true},
            {"220cm2", 8, true},
            {"280cm2", 16, true},
            {"310cm2", 32, true},
            {"A5", 32, false},
            {"400cm2", 64, true},
            {"600cm2", 128, true},
            {"A4", 128, false},
            {"900cm2", 256, true},
            {"1200cm2", 512, true},
            {"A3", 512, false},
            {"2000cm2", 1024, true},
            {"2400cm2", 2048, true},
            {"A2", 2048, false},
            {"normal", 2812, true},
            {"xl", 1280, true},
        });
    }
    void spaceMagnitude() { checkEnumTableRow<RkSpaceMagnitude>(); }

    void productArrangement_data()
    {
        addEnumTableRows({
            {"trivial", 1, true},
            {"gift", 4, true},
            {"card", 8, true},
            {"photobook", 16, true},
            {"calendar", 32, true},
        });
    }
    void productArrangement() { checkEnumTableRow<RkProductArrangement>(); }

    // What a text that is no key decodes to, and what a value without a key of
    // its own encodes to, differs per table.
    void defaultsAndFallbacks()
    {
        QCOMPARE(int(RkPaperType(QStringLiteral("no such paper")).value()), 1);
        QCOMPARE(RkPaperType(RkPaperTypeEnum(3)).encode(), QStringLiteral("indigo"));
        QCOMPARE(int(RkPageAlignment(QString()).value()), 1);
        QCOMPARE(int(RkSpaceMagnitude(QString()).value()), 4095);
        QCOMPARE(int(RkSpaceMagnitude(QStringLiteral("150cm2,")).value()), 4095);
        QCOMPARE(RkSpaceMagnitude(SpaceMagnitudeAny).encode(), QStringLiteral("any"));
        QCOMPARE(RkOrientation(RkOrientationEnum(3)).encode(), QStringLiteral("portrait"));
        QCOMPARE(RkCoverType(RkCoverTypeEnum(3)).encode(), QString());
        QCOMPARE(int(RkFotoPaperType(QStringLiteral("3")).value()), 0);
        QCOMPARE(RkPageType(RkPageTypeEnum(33)).encode(), QString());
        QCOMPARE(RkPageType(RkPageTypeEnum(33)).encodeCSV(), QStringLiteral("spine, fullcover"));
        QCOMPARE(RkPaperType(RkPaperTypeEnum(3)).encodeCSV(), QStringLiteral("indigo, indigo-glossy"));
        QCOMPARE(int(RkCoverType(QStringLiteral("HARDCOVER, canvas")).value()), 0x1001);
        QCOMPARE(int(RkPaperType(QStringLiteral("fotopaper,nonsense")).value()), 5);
        QCOMPARE(qint64(RkArticleClass(QStringLiteral(" book , card ")).value()), qint64(9));
    }
};

RK_REGISTER_TEST(TestRkProductBaseEnumerations)
#include "TestRkProductBaseEnumerations.moc"
