#include <QTest>

#include "RkAreaAbility.h"
#include "RkAreaDecorationPart.h"
#include "RkEnumTableRows.h"
#include "RkTestRegistry.h"

// The restrictions of areas in project files ("extraConstraints") and the
// decoration defaults in the settings store carry these keys.
class TestRkAreaAbility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        addEnumTableRows({
            {"ABILITY_NONE", 0x0, true},
            {"ABILITY_RESIZE_PROPORTIONAL", 0x1, true},
            {"ABILITY_RESIZE_ANTI_PROPORTIONAL", 0x2, true},
            {"ABILITY_RESIZE_KEEP_PROPORTION", 0x4, true},
            {"ABILITY_MOVE", 0x8, true},
            {"ABILITY_ROTATE", 0x10, true},
            {"ABILITY_CREATE_AREA", 0x20, true},
            {"ABILITY_REMOVE", 0x40, true},
            {"ABILITY_COPY", 0x80, true},
            {"ABILITY_HAVE_BORDER", 0x100, true},
            {"ABILITY_HAVE_SHADOW", 0x200, true},
            {"ABILITY_ALLOWS_CONTENT_SWAP", 0x400, true},
            {"ABILITY_ABO", 0x800, true},
            {"ABILITY_RAK", 0x1000, true},
            {"ABILITY_HAVE_PASSEPARTOUT", 0x2000, true},
            {"ABILITY_IS_NAILED_TO_SPINE", 0x4000, true},
            {"ABILITY_ROTATE_CONTENT", 0x8000, true},
            {"ABILITY_HAVE_TRANSPARENCY", 0x10000, true},
            {"ABILITY_HAVE_SHAPE", 0x20000, true},
            {"ABILITY_HAVE_SPOT_COLOR", 0x40000, true},
            {"ABILITY_ENABLE_CONTENT_CHANGE", 0x200000, true},
            {"ABILITY_HAVE_TEXTART", 0x400000, true},
            {"ABILITY_FLY", 0, false},
        });
    }
    void keys() { checkEnumTableRow<RkAreaAbility>(); }

    void decorationPartKeys_data()
    {
        addEnumTableRows({
            {"", 0x0, true},
            {"decorationBorder", 0x1, true},
            {"decorationShadow", 0x2, true},
            {"decorationAlpha", 0x4, true},
            {"decorationSpotColor", 0x8, true},
            {"decorationCorner", 0x10, true},
            {"decorationFrameBounds", 0x20, true},
            {"decorationTextArt", 0x40, true},
        });
    }
    void decorationPartKeys() { checkEnumTableRow<RkAreaDecorationPart>(); }

    void defaultSets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("abilities");
        QTest::newRow("imagearea") << 0x2 << 0x67BFFB;
        QTest::newRow("imagebackgroundarea") << 0x4 << 0x2498E0;
        QTest::newRow("backgroundarea") << 0x800 << 0x2498E0;
        QTest::newRow("textarea") << 0x20 << 0x6503FB;
        QTest::newRow("calendariumarea") << 0x40 << 0x21009B;
        QTest::newRow("clipartarea") << 0x100 << 0x2503FF;
        QTest::newRow("spinelogoarea") << 0x200 << 0x204050;
        QTest::newRow("svgarea") << 0x400 << 0x2000FB;
        QTest::newRow("qrcodearea") << 0x1000 << 0x2000E9;
        QTest::newRow("spinetextarea") << 0x2000 << 0x204010;
        QTest::newRow("osm") << 0x4000 << 0x6323FB;
        QTest::newRow("smartlayoutarea") << 0x8000 << 0x2084FB;
        QTest::newRow("vebobackgroundarea") << 0x10000 << 0x20;
        QTest::newRow("nothing") << 0 << 0xE0;
        QTest::newRow("nullarea") << 0x1 << 0xE0;
        QTest::newRow("locrmaparea") << 0x8 << 0xE0;
        QTest::newRow("photo and text") << 0x22 << 0xE0;
    }
    void defaultSets()
    {
        QFETCH(int, type);
        QFETCH(int, abilities);
        QCOMPARE(int(RkAreaAbility::build(RkAreaType(RkAreaTypeEnum(type))).value()), abilities);
    }

    void queries()
    {
        const RkAreaAbility moveRotate(QStringLiteral("ability_move, Ability_Rotate"));
        QCOMPARE(int(moveRotate.value()), 0x18);
        QCOMPARE(moveRotate.encodeCSV(), QStringLiteral("ABILITY_MOVE, ABILITY_ROTATE"));

        QCOMPARE(int(RkAreaAbility(ABILITY_ALL).inverted().value()), 0);
        const RkAreaAbility spine = RkAreaAbility::build(RkAreaType(AreaTypeSpineText));
        QCOMPARE(int(spine.inverted().value()), (0x204010 ^ 0x67BFFF));
        QVERIFY(spine.inverted().matches(ABILITY_IS_NAILED_TO_SPINE));

        const RkAreaAbility photo = RkAreaAbility::build(RkAreaType(AreaTypeImage));
        QVERIFY(!photo.resizeProportional());
        QVERIFY(RkAreaAbility::build(RkAreaType(AreaTypeClipart)).resizeProportional());
        QVERIFY(RkAreaAbility::build(RkAreaType(AreaTypeQrCode)).resizeOnlyProportional());
        QVERIFY(!photo.resizeOnlyProportional());
        QVERIFY(!RkAreaAbility::could(RkAreaType(AreaTypeText), ABILITY_ABO));
        QVERIFY(RkAreaAbility::could(RkAreaType(AreaTypeImage), RkAreaAbilityEnum(ABILITY_ABO | ABILITY_MOVE)));
    }

    void decorationParts()
    {
        QCOMPARE(int(RkAreaDecorationPart(QStringLiteral("DECORATIONBORDER,decorationShadow")).value()), 3);
        QCOMPARE(int(RkAreaDecorationPart(DecorationPartNone).encode().isEmpty()), 1);
        QCOMPARE(int(RkAreaDecorationPart(RkAreaDecorationPartEnum(3)).associatedAbility().value()), int(ABILITY_NONE));
        QCOMPARE(int(RkAreaDecorationPart(DecorationPartCorner).associatedAbility().value()), int(ABILITY_HAVE_SHAPE));
        QCOMPARE(int(RkAreaDecorationPart(DecorationPartFrameBounds).associatedAbility().value()), int(ABILITY_NONE));
        QCOMPARE(int(RkAreaDecorationPart(RkAreaAbility::build(true, true)).value()), 3);
        QCOMPARE(int(RkAreaDecorationPart(RkAreaAbility(ABILITY_ALL)).value()), 0x5F);
        QCOMPARE(RkAreaDecorationPart::allDecorationParts().size(), 7);
    }
};

RK_REGISTER_TEST(TestRkAreaAbility)
#include "TestRkAreaAbility.moc"
