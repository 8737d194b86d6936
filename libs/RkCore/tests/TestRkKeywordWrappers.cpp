#include <QTest>

#include "RkAlignment.h"
#include "RkCachingOption.h"
#include "RkCropType.h"
#include "RkDecision.h"
#include "RkDistanceUnit.h"
#include "RkKeywordWrapperTable.h"
#include "RkLinuxDesktop.h"
#include "RkMirrorRule.h"
#include "RkOptimumPositionProcedure.h"
#include "RkPenStyle.h"
#include "RkQualityEngineType.h"
#include "RkQualityScaleType.h"
#include "RkStoreMagnitude.h"
#include "RkStoryboardLocation.h"
#include "RkTestRegistry.h"
#include "RkTriState.h"

using namespace RkKeywordWrapperTable;

namespace {
qint64 flags(Qt::Alignment alignment)
{
    return alignment.toInt();
}
} // namespace

// How the core's keyword wrappers read their keywords and write their values.
class TestRkKeywordWrappers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keywords_data()
    {
        addColumns();
        row("RkTriState", "TRI_TRUE", TRI_TRUE, "TRI_TRUE");
        row("RkTriState", "tri_false", TRI_FALSE);
        row("RkTriState", " TRI_UNDEFINED ", TRI_UNDEFINED, "TRI_UNDEFINED");
        row("RkTriState", "", TRI_UNDEFINED);
        row("RkTriState", "true", TRI_UNDEFINED);

        row("RkCropType", "original", 1, "noCrop");
        row("RkCropType", "1", 1, "noCrop");
        row("RkCropType", "2", 2, "2:3");
        row("RkCropType", "1:1", 4, "1:1");
        row("RkCropType", "PANO", 8, "pano");
        row("RkCropType", "3:4_poster", 32, "3:4_poster");
        row("RkCropType", "16:9", 0, "");

        row("RkDecision", "1", DECIDE_YES, "DECIDE_YES");
        row("RkDecision", "2", DECIDE_NO, "DECIDE_NO");
        row("RkDecision", "4", DONT_ASK_AGAIN, "DONT_ASK_AGAIN");
        row("RkDecision", "decide_option_1", DECIDE_YES, "DECIDE_YES");
        row("RkDecision", "DECIDE_OPTION_5", DECIDE_OPTION_5, "DECIDE_OPTION_5");
        row("RkDecision", "", UNDECIDED, "UNDECIDED");
        row("RkDecision", "yes", UNDECIDED, "UNDECIDED");

        // A combination has no keyword of its own and no default keyword.
        row("RkAlignment", "left, top", flags(Qt::AlignLeft | Qt::AlignTop), "");
        row("RkAlignment", QString(), flags(Qt::AlignLeft | Qt::AlignTop), "left, top", List);
        row("RkAlignment", "", 0);
        row("RkAlignment", "CENTER", flags(Qt::AlignHCenter));
        row("RkAlignment", "middle", flags(Qt::AlignVCenter), "middle");
        row("RkAlignment", " bottom ", flags(Qt::AlignBottom));
        row("RkAlignment", "justify,right", flags(Qt::AlignJustify | Qt::AlignRight));
        row("RkAlignment", "left, sideways", flags(Qt::AlignLeft));
        row("RkAlignment", "right, bottom", flags(Qt::AlignRight | Qt::AlignBottom), "right, bottom", List);

        row("RkCachingOption", "ENABLE_CACHING,PREFER_THUMBNAIL", 3);
        row("RkCachingOption", " enable_caching , may_fallcack_to_parent", 5);
        row("RkCachingOption", "MAY_FALLBACK_TO_OTHER_SIZE", 8);
        row("RkCachingOption", "DISABLE_CACHING", 0);
        row("RkCachingOption", QString(), ENABLE_CACHING | MAY_FALLBACK_TO_OTHER_SIZE,
            "ENABLE_CACHING, MAY_FALLBACK_TO_OTHER_SIZE", List);
        row("RkCachingOption", QString(), PREFER_THUMBNAIL, "PREFER_THUMBNAIL");

        row("RkQualityEngineType", QString(), QUALITY_ENGINE_TESSEL, "tessel");
        row("RkQualityEngineType", "cpp,tessel", QUALITY_ENGINE_BOTH, "cpp, tessel", List);
        row("RkQualityEngineType", "opencv", QUALITY_ENGINE_NONE, "");

        row("RkQualityScaleType", "OFF", QUALITY_SCALE_OFF, "off");
        row("RkQualityScaleType", QString(), QUALITY_SCALE_GREEN, "green");
        row("RkQualityScaleType", " Yellow ", QUALITY_SCALE_YELLOW);
        row("RkQualityScaleType", "blue", QUALITY_SCALE_RED);

        row("RkOptimumPositionProcedure", QString(), 6, "move_to_faces, use_ai", List);
        row("RkOptimumPositionProcedure", QString(), choose_center, "choose_center");
        row("RkOptimumPositionProcedure", "USE_AI, choose_center", 5);

        row("RkStoreMagnitude", "one", 1);
        row("RkStoreMagnitude", " Few ", 2, "few");
        row("RkStoreMagnitude", "", 3, "many");
        row("RkStoreMagnitude", "one, few", 3);
        row("RkStoreMagnitude", "several", 3);

        row("RkStoryboardLocation", "right", 2);
        row("RkStoryboardLocation", "RIGHT", 2);
        row("RkStoryboardLocation", "right, full", 10);
        row("RkStoryboardLocation", "", 0, "");
        row("RkStoryboardLocation", "sideways", 4);
        row("RkStoryboardLocation", "off, sideways", 5);
        row("RkStoryboardLocation", QString(), STORYBOARD_FULL, "full");

        row("RkLinuxDesktop", QString(), qint64(RkLinuxDesktopEnum::Cinnamon), "X-Cinnamon");
        row("RkLinuxDesktop", QString(), qint64(RkLinuxDesktopEnum::LXQt), "LXQt");

        row("RkPenStyle", "  Dash-Dot ", Qt::DashDotLine);
        row("RkPenStyle", "dot", Qt::DotLine);
        row("RkPenStyle", "DASH-DOT-DOT", Qt::DashDotDotLine);
        row("RkPenStyle", "", Qt::SolidLine);

        row("RkDistanceUnit", " MM ", UNIT_MM);
        row("RkDistanceUnit", "inch", UNIT_INCH);
        row("RkDistanceUnit", "Point", UNIT_POINT);
        row("RkDistanceUnit", "furlong", UNIT_CM, "cm");
        row("RkDistanceUnit", "mm,,cm", UNIT_MM | UNIT_CM);
        row("RkDistanceUnit", QString(), UNIT_PIXEL, "pixel");
        row("RkDistanceUnit", QString(), 0, "cm"); // the default keyword

        row("RkMirrorRule", "x-axis", MIRROR_X, "x");
        row("RkMirrorRule", "both", MIRROR_BOTH);
        row("RkMirrorRule", "X+TILT", MIRROR_X_TILT);
        row("RkMirrorRule", "x, tilt", MIRROR_X_TILT);
        row("RkMirrorRule", "upside-down", MIRROR_NONE);
    }

    void keywords()
    {
        static const QHash<QString, Codec> codecs{
            {"RkTriState", codecOf<RkTriState>()},
            {"RkCropType", codecOf<RkCropType>()},
            {"RkDecision", codecOf<RkDecision>()},
            {"RkAlignment", codecOf<RkAlignment>()},
            {"RkCachingOption", codecOf<RkCachingOption>()},
            {"RkQualityEngineType", codecOf<RkQualityEngineType>()},
            {"RkQualityScaleType", codecOf<RkQualityScaleType>()},
            {"RkOptimumPositionProcedure", codecOf<RkOptimumPositionProcedure>()},
            {"RkStoreMagnitude", codecOf<RkStoreMagnitude>()},
            {"RkStoryboardLocation", codecOf<RkStoryboardLocation>()},
            {"RkLinuxDesktop", codecOf<RkLinuxDesktop>()},
            {"RkPenStyle", codecOf<RkPenStyle>()},
            {"RkDistanceUnit", codecOf<RkDistanceUnit>()},
            {"RkMirrorRule", codecOf<RkMirrorRule>()},
        };
        check(codecs);
    }

    void triStateFromBoolAndValidity()
    {
        QCOMPARE(RkTriState(true).value(), TRI_TRUE);
        QCOMPARE(RkTriState(false).value(), TRI_FALSE);
        QCOMPARE(RkTriState().value(), TRI_UNDEFINED);
        QVERIFY(!RkTriState(false).isValid());
        QVERIFY(RkTriState(true).isValid());
    }

    // Off orders below every colour; red, the default, is the one invalid value.
    void qualityScaleOrderAndValidity()
    {
        QCOMPARE(RkQualityScaleType().value(), QUALITY_SCALE_RED);
        const RkQualityScaleType off(QUALITY_SCALE_OFF);
        for (RkQualityScale colour : {QUALITY_SCALE_RED, QUALITY_SCALE_YELLOW, QUALITY_SCALE_GREEN}) {
            QVERIFY(off < RkQualityScaleType(colour));
            QVERIFY(RkQualityScaleType(colour) > off);
        }
        QVERIFY(RkQualityScaleType(QUALITY_SCALE_YELLOW) < RkQualityScaleType(QUALITY_SCALE_GREEN));
        QVERIFY(!RkQualityScaleType(QUALITY_SCALE_RED).isValid());
        QVERIFY(RkQualityScaleType(QUALITY_SCALE_OFF).isValid());
    }
};

RK_REGISTER_TEST(TestRkKeywordWrappers)
#include "TestRkKeywordWrappers.moc"
