#include <QTest>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/editing/editor/AutoLayoutEditor.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::AutoLayoutEditor;
using tessel::layout::composition::data::AutoLayoutPtr;
using tesseltest::failureOf;

namespace {

using editingtest::Area;
constexpr auto layout = &editingtest::autoLayoutOfPhotos;

QStringList rects(const AutoLayoutEditor& editor)
{
    QStringList result;
    const auto modified = editor.getModfiedLayout();
    for (const auto& a : modified->elements())
        result << QString("%1 %2 %3 %4").arg(a->x()).arg(a->y()).arg(a->width()).arg(a->height());
    return result;
}

std::unique_ptr<AutoLayoutEditor> grid()
{
    // A 2x2 grid with gaps 8 across and 12 down inside a margin of 10.
    return AutoLayoutEditor::create(layout(228, 232, {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100},
                                                      {"c", 10, 122, 100, 100}, {"d", 118, 122, 100, 100}}),
                                    MeasurementUnit::TENTH_MM, 72);
}

} // namespace

class TestAutoLayoutEditorSpacing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spacing()
    {
        auto editor = grid();
        const QStringList before = rects(*editor);
        QVERIFY(editor->changeSpacing(12, 8).empty() || rects(*editor) == before);
        QCOMPARE(rects(*editor), before);
        const auto events = editor->changeSpacing(20, 16);
        QCOMPARE(rects(*editor), (QStringList{"10 10 96 96", "122 10 96 96", "10 126 96 96", "122 126 96 96"}));
        QCOMPARE(editor->getLayoutConfiguration().getVerticalSpacing(), 20.0f);
        QCOMPARE(editor->getLayoutConfiguration().getHorizontalSpacing(), 16.0f);
        QCOMPARE(events.size(), size_t(4));
    }

    void spacingInPercent()
    {
        auto editor = grid();
        const QStringList before = rects(*editor);
        editor->changeSpacingInPercent(1);
        QCOMPARE(rects(*editor), before);
        QCOMPARE(editor->getLayoutConfiguration().getHorizontalSpacing(), 8.0f);
        editor->changeSpacingInPercent(2);
        QCOMPARE(rects(*editor), (QStringList{"10 10 96 94", "122 10 96 94", "10 128 96 94", "122 128 96 94"}));
        QCOMPARE(editor->getLayoutConfiguration().getVerticalSpacing(), 24.0f);
    }

    void padding()
    {
        auto editor = grid();
        editor->changePadding(20);
        QCOMPARE(rects(*editor), (QStringList{"20 20 90 90", "118 20 90 90", "20 122 90 90", "118 122 90 90"}));
        QCOMPARE(editor->getLayoutConfiguration().getPadding().getTop(), 20.0f);
        // Nothing on the border: only the configuration changes.
        AutoLayoutEditor floatingEditor(layout(400, 300, {{"a", 100, 100, 100, 100}}),
                                        tessel::layout::composition::data::LayoutConfiguration::Builder(
                                            MeasurementUnit::TENTH_MM, 400, 300, 72)
                                            .build(),
                                        tessel::layout::composition::data::LayoutItems::Builder().build());
        auto* floating = &floatingEditor;
        floating->changePadding(1, 2, 3, 4);
        QCOMPARE(rects(*floating), QStringList{"100 100 100 100"});
        QCOMPARE(floating->getLayoutConfiguration().getPadding().getBottom(), 4.0f);
    }

    void sizes()
    {
        auto editor = grid();
        QVERIFY(editor->changeWidth("a", 100).empty());
        editor->setSnappingRadius(0);
        const auto events = editor->changeWidth("a", 110);
        QVERIFY(!events.empty());
        QCOMPARE(rects(*editor)[0], QString("10 10 110 100"));
        QCOMPARE(rects(*editor)[1], QString("128 10 90 100"));
        editor->changeHeight("d", 90);
        QCOMPARE(rects(*editor)[3], QString("118 132 100 90"));
        QCOMPARE(failureOf([&] { editor->changeHeight("x", 1); }),
                 QString("NoSuchElement: the element with id x is not part of this layout."));
        // A placeholder borders no spacer.
        editor->addArea("free", tessel::layout::composition::data::LayoutAreaType::PLACEHOLDER, 0, 300, 300, 20, 20, 0);
        QCOMPARE(failureOf([&] { editor->changeWidth("free", 10); }), QString("InvalidState: Can't expand area."));
    }
};

RK_REGISTER_TEST(TestAutoLayoutEditorSpacing)
#include "TestAutoLayoutEditorSpacing.moc"
