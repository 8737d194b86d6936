#include <QTest>

#include <functional>
#include <vector>

#include "ApiTableTestHelpers.h"
#include "RkTestRegistry.h"
#include "libtessel_api.h"

// The layout members as the host reaches them: only through the exported table.
namespace {
using namespace apitest;

int32_t sizeOf(libtessel_kref_List list)
{
    Handles keep;
    auto utils = keep(table()->tessel_data_collection_ListUtils_instance());
    return table()->tessel_data_collection_ListUtils_size(utils, list);
}

libtessel_kref_Any elementOf(libtessel_kref_List list, int32_t index)
{
    Handles keep;
    auto utils = keep(table()->tessel_data_collection_ListUtils_instance());
    return table()->tessel_data_collection_ListUtils_get(utils, list, index);
}

// Texts the print handler received for failures of unguarded slots.
QStringList theReports;

void collectReport(void* /*context*/, void* record)
{
    const libtessel_kref_tessel_UnhandledNativeException failure{record};
    theReports << text(table()->tessel_UnhandledNativeException_getMessage(failure));
}

int theContext;

// Four photos on a 2100 x 2970 page (tenths of a millimetre at 72 dpi), laid out through the guarded slot.
libtessel_kref_tessel_layout_composition_data_AutoLayout fourPhotoLayout(Handles& keep)
{
    const auto* t = table();
    auto items = keep(t->tessel_layout_composition_data_LayoutItems_Builder_create());
    const char* ids[] = {"p1", "p2", "p3", "p4"};
    const char* media[] = {"m1", "m2", "m3", "m4"};
    const float widths[] = {4000, 3000, 4000, 2000};
    const float heights[] = {3000, 4000, 3000, 2000};
    for (int i = 0; i < 4; ++i)
        keep(t->tessel_layout_composition_data_LayoutItems_Builder_addImage(items, ids[i], media[i], widths[i], heights[i]));
    auto builtItems = keep(t->tessel_layout_composition_data_LayoutItems_Builder_build(items));

    auto unit = keep(t->tessel_geometry_MeasurementUnit_TENTH_MM());
    auto configBuilder = keep(t->tessel_layout_composition_data_LayoutConfiguration_Builder_create3(
        0, 0, 2100, 2970, as<libtessel_kref_Any>(unit), 72));
    keep(t->tessel_layout_composition_data_LayoutConfiguration_Builder_setSpacing(configBuilder, 40));
    auto configuration = keep(t->tessel_layout_composition_data_LayoutConfiguration_Builder_build(configBuilder));

    auto descriptionBuilder = keep(t->tessel_layout_composition_data_LayoutDescription_Builder_create2());
    keep(t->tessel_layout_composition_data_LayoutDescription_Builder_setLayoutConfiguration(
        descriptionBuilder, as<libtessel_kref_Any>(configuration)));
    keep(t->tessel_layout_composition_data_LayoutDescription_Builder_setLayoutItems(descriptionBuilder,
                                                                                    as<libtessel_kref_Any>(builtItems)));
    auto description = keep(t->tessel_layout_composition_data_LayoutDescription_Builder_build(descriptionBuilder));

    auto creator = keep(t->tessel_layout_composition_AutoLayoutCreator_create());
    auto layout = keep(t->tessel_layout_composition_createAutoLayoutSafety(creator, description));
    if (t->tessel_checkForException())
        qWarning() << "layout failed:" << text(t->tessel_getLastError());
    return layout;
}

} // namespace

class TestLayoutTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        table()->tessel_clearLastException();
        theReports.clear();
        table()->tessel_registerExceptionPrintHandler(&theContext, reinterpret_cast<void*>(&collectReport));
    }
    void cleanup()
    {
        table()->tessel_registerExceptionPrintHandler(nullptr, nullptr);
    }

    // The host's road: items, configuration and description built slot by slot, the layout read back area by area.
    void autoLayoutOfFourPhotos()
    {
        const auto* t = table();
        Handles keep;
        auto layout = fourPhotoLayout(keep);
        QVERIFY(layout.pinned);
        QVERIFY(!t->tessel_checkForException());
        QVERIFY(t->tessel_layout_composition_data_AutoLayout_getConstraintsComplied(layout));

        auto elements = keep(t->tessel_layout_composition_data_Layout_getElements(
            as<libtessel_kref_tessel_layout_composition_data_Layout>(layout)));
        QCOMPARE(sizeOf(elements), 4);
        auto areaUtil = keep(t->tessel_layout_composition_LayoutAreaUtil_instance());
        QStringList placed;
        for (int32_t i = 0; i < 4; ++i) {
            auto area = keep(as<libtessel_kref_tessel_layout_composition_data_LayoutArea>(elementOf(elements, i)));
            QVERIFY(t->tessel_layout_composition_LayoutAreaUtil_isImageArea(areaUtil, area));
            QVERIFY(!t->tessel_layout_composition_LayoutAreaUtil_isTextArea(areaUtil, area));
            const float x = t->tessel_layout_composition_data_LayoutArea_getX(area);
            const float y = t->tessel_layout_composition_data_LayoutArea_getY(area);
            const float w = t->tessel_layout_composition_data_LayoutArea_getWidth(area);
            const float h = t->tessel_layout_composition_data_LayoutArea_getHeight(area);
            QVERIFY(w > 0 && h > 0);
            QVERIFY(x >= -0.01f && y >= -0.01f && x + w <= 2100.01f && y + h <= 2970.01f);
            placed << text(t->tessel_layout_composition_data_ImageArea_getMediaId(
                as<libtessel_kref_tessel_layout_composition_data_ImageArea>(area)));
        }
        placed.sort();
        QCOMPARE(placed, (QStringList{"m1", "m2", "m3", "m4"}));
        QVERIFY(theReports.isEmpty());
    }

    // An editor opened on that layout; a spacer dragged through the guarded slots; a drag without a start fails into
    // the error state, not through the print handler.
    void spacerDragThroughGuardedSlots()
    {
        const auto* t = table();
        Handles keep;
        auto layout = fourPhotoLayout(keep);
        QVERIFY(layout.pinned);
        auto unit = keep(t->tessel_geometry_MeasurementUnit_TENTH_MM());
        auto editor = keep(t->tessel_layout_composition_AutoLayoutEditor_create2(layout, unit, 72));
        QVERIFY(editor.pinned);
        t->tessel_layout_composition_AutoLayoutEditor_setMinimumAreaWidth(editor, 100);
        t->tessel_layout_composition_AutoLayoutEditor_setMinimumAreaHeight(editor, 100);
        // snapping off, as the host sets it when the user switched it off
        t->tessel_layout_composition_AutoLayoutEditor_setSnappingRadius(editor, 0);

        auto spacers = keep(t->tessel_layout_composition_getSpacersSafety(editor, true));
        QVERIFY(!t->tessel_checkForException());
        QVERIFY(spacers.pinned);
        QString inner;
        for (int32_t i = 0; i < sizeOf(spacers) && inner.isEmpty(); ++i) {
            auto spacer = keep(as<libtessel_kref_tessel_layout_composition_data_Spacer>(elementOf(spacers, i)));
            if (!t->tessel_layout_composition_data_Spacer_isSurrounding(spacer))
                inner = text(t->tessel_layout_composition_data_Spacer_getId(spacer));
        }
        QVERIFY(!inner.isEmpty());

        t->tessel_layout_composition_AutoLayoutEditor_startTranslateSpacer(editor, inner.toUtf8().constData());
        auto result = keep(t->tessel_layout_composition_translateSpacerSafety(editor, 30));
        QVERIFY(!t->tessel_checkForException());
        QVERIFY(result.pinned);
        auto changes = keep(t->tessel_layout_composition_data_TranslateSpacerResult_getChanges(result));
        QVERIFY(sizeOf(changes) > 0);
        auto event = keep(as<libtessel_kref_tessel_layout_composition_data_LayoutChangedEvent>(elementOf(changes, 0)));
        auto state = keep(t->tessel_layout_composition_data_LayoutChangedEvent_getState(event));
        auto stateUtil = keep(t->tessel_layout_composition_LayoutAreaStateUtil_instance());
        QVERIFY(t->tessel_layout_composition_LayoutAreaStateUtil_isChanged(stateUtil, state));
        keep(t->tessel_layout_composition_AutoLayoutEditor_endTranslateSpacer(editor));

        // the modified layout still holds the four photos
        auto modified = keep(t->tessel_layout_composition_AutoLayoutEditor_getModfiedLayout(editor));
        auto elements = keep(t->tessel_layout_composition_data_Layout_getElements(
            as<libtessel_kref_tessel_layout_composition_data_Layout>(modified)));
        QCOMPARE(sizeOf(elements), 4);

        // a drag that was never started: null, the error state holds the engine's text
        auto editor2 = keep(t->tessel_layout_composition_AutoLayoutEditor_create2(layout, unit, 72));
        auto none = t->tessel_layout_composition_translateSpacerSafety(editor2, 10);
        QVERIFY(!none.pinned);
        QVERIFY(t->tessel_checkForException());
        QVERIFY(text(t->tessel_getLastError()).contains("Please initialize the translation"));
        t->tessel_clearLastException();
        QVERIFY(!t->tessel_checkForException());
        QVERIFY(theReports.isEmpty());
    }

    // Text forms of the small values, made and written through their slots.
    void textForms_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        const auto* t = table();
        auto row = [](const char* name, char* made, const char* expected) {
            QTest::newRow(name) << text(made) << QString(expected);
        };
        Handles keep;
        row("bleed margin", t->tessel_layout_composition_data_BleedMargin_toString(keep(t->tessel_layout_composition_data_BleedMargin_create(1, 2, 3, 4))),
            "BleedMargin(left=1.0, top=2.0, right=3.0, bottom=4.0)");
        row("padding", t->tessel_layout_composition_data_Padding_toString(keep(t->tessel_layout_composition_data_Padding_create2(0.25f, 0, -1, 1e7f))),
            "Padding(left=0.25, top=0.0, right=-1.0, bottom=1.0E7)");
        row("safety padding", t->tessel_layout_composition_data_SafetyPadding_toString(keep(t->tessel_layout_composition_data_SafetyPadding_create(1, 2, 3, 4))),
            "SafetyPadding(left=1.0, top=2.0, right=3.0, bottom=4.0)");
        row("colour", t->tessel_layout_composition_data_Color_toString(keep(t->tessel_layout_composition_data_Color_create(255, 0, 10, 0.5))),
            "Color(red=255, green=0, blue=10, alpha=0.5)");
        row("item id", t->tessel_layout_composition_data_LayoutItemId_toString(keep(t->tessel_layout_composition_data_LayoutItemId_create("a b"))),
            "LayoutItemId(value=a b)");
        row("default type", t->tessel_layout_composition_data_LayoutType_Default_toString(keep(t->tessel_layout_composition_data_LayoutType_Default_instance())),
            "Default");
        row("crooked delight", t->tessel_layout_composition_data_LayoutType_CrookedDelight_toString(keep(t->tessel_layout_composition_data_LayoutType_CrookedDelight_create(5))),
            "CrookedDelight(angle=5.0)");
        row("placeholder", t->tessel_layout_composition_data_Placeholder_toString(keep(t->tessel_layout_composition_data_Placeholder_create("p", 1, 2, 3, 4, 0, 0, true))),
            "Placeholder(id=p, x=1.0, y=2.0 width=3.0, height=4.0)");
    }
    void textForms()
    {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
    }

    // Objects equal by value are equal through the table and hash alike; the documented exceptions hold.
    void equalityAndHash()
    {
        const auto* t = table();
        Handles keep;
        auto p1 = keep(t->tessel_layout_composition_data_Padding_create2(1, 2, 3, 4));
        auto p2 = keep(t->tessel_layout_composition_data_Padding_create2(1, 2, 3, 4));
        auto p3 = keep(t->tessel_layout_composition_data_Padding_create(1));
        QVERIFY(t->tessel_layout_composition_data_Padding_equals(p1, as<libtessel_kref_Any>(p2)));
        QCOMPARE(t->tessel_layout_composition_data_Padding_hashCode(p1), t->tessel_layout_composition_data_Padding_hashCode(p2));
        QVERIFY(!t->tessel_layout_composition_data_Padding_equals(p1, as<libtessel_kref_Any>(p3)));
        QVERIFY(!t->tessel_layout_composition_data_Padding_equals(p1, libtessel_kref_Any{nullptr}));
        // another class is never equal
        auto id = keep(t->tessel_layout_composition_data_LayoutItemId_create("a"));
        QVERIFY(!t->tessel_layout_composition_data_Padding_equals(p1, as<libtessel_kref_Any>(id)));
        auto id2 = keep(t->tessel_layout_composition_data_LayoutItemId_create("a"));
        QVERIFY(t->tessel_layout_composition_data_LayoutItemId_equals(id, as<libtessel_kref_Any>(id2)));
        QCOMPARE(t->tessel_layout_composition_data_LayoutItemId_hashCode(id), t->tessel_layout_composition_data_LayoutItemId_hashCode(id2));

        // captions that differ only in height are equal
        auto ref = keep(t->tessel_layout_composition_data_LayoutItemId_create("img"));
        auto below = keep(t->tessel_layout_composition_data_ImageCaptionPosition_BELOW());
        auto c1 = keep(t->tessel_layout_composition_internal_data_ImageCaptionItem_create(id, ref, below, 10));
        auto c2 = keep(t->tessel_layout_composition_internal_data_ImageCaptionItem_create(id2, ref, below, 99));
        QVERIFY(t->tessel_layout_composition_internal_data_ImageCaptionItem_equals(c1, as<libtessel_kref_Any>(c2)));
        QCOMPARE(t->tessel_layout_composition_internal_data_ImageCaptionItem_hashCode(c1),
                 t->tessel_layout_composition_internal_data_ImageCaptionItem_hashCode(c2));

        // snap lines compare by value only, across axes
        auto mutableLists = keep(t->tessel_data_collection_MutableListUtils_instance());
        auto edges = keep(t->tessel_data_collection_MutableListUtils_createList(mutableLists));
        auto emptyAreas = keep(t->tessel_data_collection_MutableListUtils_createList(mutableLists));
        auto horizontal = keep(t->tessel_layout_composition_data_Axis_HORIZONTAL());
        auto vertical = keep(t->tessel_layout_composition_data_Axis_VERTICAL());
        auto s1 = keep(t->tessel_layout_composition_data_SnapLine_create(5, horizontal, edges, emptyAreas));
        auto s2 = keep(t->tessel_layout_composition_data_SnapLine_create(5, vertical, edges, emptyAreas));
        QVERIFY(t->tessel_layout_composition_data_SnapLine_equals(s1, as<libtessel_kref_Any>(s2)));

        // the host's reading of a caption position: the entry compared with each entry slot in turn
        auto above = keep(t->tessel_layout_composition_data_ImageCaptionPosition_ABOVE());
        auto aboveAgain = keep(t->tessel_layout_composition_data_ImageCaptionPosition_ABOVE());
        QVERIFY(above.pinned != aboveAgain.pinned);
        QVERIFY(t->tessel_layout_composition_isEqual2(as<libtessel_kref_Any>(above), as<libtessel_kref_Any>(aboveAgain)));
        QVERIFY(!t->tessel_layout_composition_isEqual2(as<libtessel_kref_Any>(above), as<libtessel_kref_Any>(below)));
    }

    // Transformation texts read command by command, so a rotation (one value) may stand anywhere.
    void transformationTextsReadBack_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("commands");
        QTest::newRow("rotation first") << "R 90.0 T 1.0 2.0" << 2;
        QTest::newRow("rotation between") << "T 1.0 2.0 R 45.0 D 3.0 4.0" << 3;
        QTest::newRow("rotations only") << "R 1.0 R 2.0 R 3.0" << 3;
        QTest::newRow("scale last") << "D -1.0 0.5 S 2.0 3.0" << 2;
    }
    void transformationTextsReadBack()
    {
        QFETCH(QString, d);
        QFETCH(int, commands);
        const auto* t = table();
        Handles keep;
        auto companion = keep(t->tessel_layout_composition_svg_AreaTransformation_Companion_instance());
        auto transformation =
            keep(t->tessel_layout_composition_svg_AreaTransformation_Companion_fromString(companion, d.toUtf8().constData()));
        QVERIFY(transformation.pinned);
        auto list = keep(t->tessel_layout_composition_svg_AreaTransformation_getCommands(transformation));
        QCOMPARE(sizeOf(list), commands);
        QCOMPARE(text(t->tessel_layout_composition_svg_AreaTransformation_toSVGTagString(transformation)),
                 "<transformation d=\"" + d + "\" />");
        QVERIFY(theReports.isEmpty());
    }

    void svgTexts()
    {
        const auto* t = table();
        Handles keep;
        auto arc = keep(t->tessel_layout_composition_svg_EllipticalArc_create(1, 2, 0, true, false, 3, 4));
        QCOMPARE(text(t->tessel_layout_composition_svg_EllipticalArc_toSvgString(arc)), QString("A 1.0 2.0 0.0 1 0 3.0 4.0"));
        auto corners = keep(t->SVGMaskType_RoundedCorners_create(1, 2, 3, 4));
        const QString tag = text(t->SVGMaskType_RoundedCorners_toSvgTagString(corners));
        QCOMPARE(tag, QString("<maskType type=\"roundedCorners\" d=\"1.0 2.0 3.0 4.0\" />"));
        auto companion = keep(t->SVGMaskType_Companion_instance());
        auto back = keep(as<libtessel_kref_SVGMaskType_RoundedCorners>(
            t->SVGMaskType_Companion_fromString(companion, tag.toUtf8().constData())));
        QCOMPARE(t->SVGMaskType_RoundedCorners_getTopLeft(back), 1.0f);
        QCOMPARE(t->SVGMaskType_RoundedCorners_getBottomLeft(back), 4.0f);
        // a mask read from no text is no mask, and no failure
        auto masks = keep(t->tessel_layout_composition_svg_SVGMask_Companion_instance());
        QVERIFY(!t->tessel_layout_composition_svg_SVGMask_Companion_fromString(masks, nullptr).pinned);
        QVERIFY(theReports.isEmpty());
    }

    // A handle of another class, or one already released, fails clearly: a zero value and a report, no crash.
    void wrongAndReleasedHandles()
    {
        const auto* t = table();
        Handles keep;
        auto padding = keep(t->tessel_layout_composition_data_Padding_create(3));
        QCOMPARE(t->tessel_layout_composition_data_Color_getRed(as<libtessel_kref_tessel_layout_composition_data_Color>(padding)), 0);
        QCOMPARE(theReports.size(), 1);
        QCOMPARE(t->tessel_layout_composition_data_LayoutArea_getX(as<libtessel_kref_tessel_layout_composition_data_LayoutArea>(padding)), 0.0f);
        QCOMPARE(theReports.size(), 2);

        auto color = t->tessel_layout_composition_data_Color_create(1, 2, 3, 1.0);
        QCOMPARE(t->tessel_layout_composition_data_Color_getRed(color), 1);
        t->ReleaseHandle(color.pinned);
        QCOMPARE(t->tessel_layout_composition_data_Color_getRed(color), 0);
        QCOMPARE(theReports.size(), 3);

        // an engine check (a channel out of range) reaches the handler with its text
        QVERIFY(!t->tessel_layout_composition_data_Color_create(256, 0, 0, 1.0).pinned);
        QCOMPARE(theReports.size(), 4);
        QVERIFY(theReports.last().contains("Red value should be in 0..255 but was 256."));
    }
};

RK_REGISTER_TEST(TestLayoutTable)
#include "TestLayoutTable.moc"
