#include <QTest>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/editing/editor/AutoLayoutEditor.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::AutoLayoutEditor;
using tessel::layout::composition::data::AutoLayoutPtr;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

using editingtest::Area;
constexpr auto layout = &editingtest::autoLayoutOfPhotos;

AutoLayoutPtr grid()
{
    // A 2x2 grid with gaps 8 across and 12 down inside a margin of 10.
    return layout(228, 232, {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100}, {"c", 10, 122, 100, 100}, {"d", 118, 122, 100, 100}});
}

QStringList ids(const std::vector<tessel::layout::composition::data::Spacer>& spacers)
{
    QStringList result;
    for (const auto& s : spacers)
        result << q(s.id());
    return result;
}

} // namespace

class TestAutoLayoutEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void createdFromALayout()
    {
        auto editor = AutoLayoutEditor::create(grid(), MeasurementUnit::TENTH_MM, 72);
        QCOMPARE(editor->getLayoutConfiguration().getHorizontalSpacing(), 8.0f);
        QCOMPARE(editor->getLayoutConfiguration().getVerticalSpacing(), 12.0f);
        QCOMPARE(editor->getLayoutConfiguration().getPadding().getLeft(), 10.0f);
        QVERIFY(editor->isIncludeSurroundingSpacers());
        QCOMPARE(ids(editor->getSpacers(false)), (QStringList{"h_spacer_0", "h_spacer_1", "v_spacer_0", "v_spacer_1"}));
        QVERIFY(!editor->isIncludeSurroundingSpacers());
        QCOMPARE(editor->getSpacers(true).size(), size_t(8));
        QCOMPARE(editor->updateSpacers(true).size(), size_t(8));
        QCOMPARE(q(editor->getSpacerOfLayoutArea("a", EdgePosition::RIGHT)->id()), QString("v_spacer_0"));
        QCOMPARE(q(editor->getSpacerOfLayoutArea("a", EdgePosition::TOP)->id()), QString("h_spacer_2"));
        QVERIFY(!editor->getSpacerOfLayoutArea("nobody", EdgePosition::TOP));
        QCOMPARE(editor->getSpacersOfLayoutArea("a", false).size(), size_t(2));
        QCOMPARE(editor->getSnapLines(Axis::VERTICAL).size(), size_t(6));
        QVERIFY(editor->isAreaSupported("a"));
        QCOMPARE(failureOf([&] { editor->isAreaSupported("x"); }), QString("InvalidArgument: Required value was null."));
        QVERIFY(editor->getPlaceholders().empty());
    }

    void dragging()
    {
        auto editor = AutoLayoutEditor::create(grid(), MeasurementUnit::TENTH_MM, 72);
        editor->setMinimumAreaWidth(90);
        editor->setSnappingRadius(0);
        QCOMPARE(failureOf([&] { editor->startTranslateSpacer("v_spacer_9"); }),
                 QString("InvalidArgument: can not find a spacer with id v_spacer_9"));
        QCOMPARE(failureOf([&] { editor->translateSpacer(1); }), QString("InvalidArgument: Please initialize the translation"));
        editor->startTranslateSpacer("v_spacer_0");
        const auto step = editor->translateSpacer(30);
        QVERIFY(!step.getChanges().empty());
        const auto modified = editor->getModfiedLayout();
        QCOMPARE(modified->elements()[0]->width(), 110.0f);
        QCOMPARE(modified->elements()[1]->width(), 90.0f);
        QCOMPARE(modified->elements()[2]->width(), 100.0f);
        // The original layout stays as it was.
        QCOMPARE(editor->getAutoLayout()->elements()[0]->width(), 100.0f);
        const auto ended = editor->endTranslateSpacer();
        QVERIFY(!ended.empty());
        QCOMPARE(failureOf([&] { editor->translateSpacer(1); }), QString("InvalidArgument: Please initialize the translation"));
        // The bars no longer cross fully, so the pieces of the lower bar merge.
        QCOMPARE(editor->updateSpacers(false).size(), size_t(3));
        editor->startTranslateSpacer("h_spacer_0");
        const auto snapped = editor->translateSpacer(1);
        QVERIFY(snapped.getSnappingLines().empty());
    }

    void maximumSpacerSize()
    {
        auto editor = AutoLayoutEditor::create(layout(400, 300, {{"a", 0, 0, 100, 300}, {"b", 170, 0, 230, 300}}),
                                               MeasurementUnit::TENTH_MM, 72);
        QCOMPARE(editor->getLayoutConfiguration().getHorizontalSpacing(), 0.0f);
        editor->setMaximumSpacerSize(80);
        QCOMPARE(editor->getLayoutConfiguration().getHorizontalSpacing(), 70.0f);
        QCOMPARE(ids(editor->getSpacers(false)), QStringList{"v_spacer_0"});
        // Free space between two narrow photos is offered as a placeholder.
        auto sparse = AutoLayoutEditor::create(layout(400, 300, {{"a", 0, 0, 100, 300}, {"b", 300, 0, 100, 300}}),
                                               MeasurementUnit::TENTH_MM, 72);
        const auto placeholders = sparse->getPlaceholders();
        QCOMPARE(placeholders.size(), size_t(1));
        QCOMPARE(placeholders[0].x(), 100.0f);
        QCOMPARE(placeholders[0].width(), 200.0f);
    }
};

RK_REGISTER_TEST(TestAutoLayoutEditor)
#include "TestAutoLayoutEditor.moc"
