#include <QTest>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "base/SafeOperations.h"
#include "layout/editing/editor/ProductLayoutEditor.h"
#include "layout/editing/entries/ProductEditorEntries.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::AutoLayoutMapper;
using tessel::layout::composition::ProductLayoutEditor;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::AutoLayoutPtr;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::data::ProductLayout;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

AutoLayoutPtr page(const char* id, float x, float w, float h, std::initializer_list<editingtest::Area> areas)
{
    return AutoLayoutMapper().toAutoLayout(*editingtest::namedPageOfPhotos(id, x, w, h, areas));
}

std::shared_ptr<const ProductLayout> spread()
{
    // Two pages with two photos above each other on each.
    return std::make_shared<const ProductLayout>(
        "scene",
        std::vector<AutoLayoutPtr>{page("left", 0, 200, 100, {{"a", 10, 10, 180, 35}, {"c", 10, 55, 180, 35}}),
                                   page("right", 200, 200, 100, {{"b", 210, 10, 180, 35}, {"d", 210, 55, 180, 35}})},
        0, 0, 400, 100, true);
}

} // namespace

class TestProductLayoutEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spacersOverTheSpread()
    {
        LayoutItems::Builder items;
        items.addImage("a", "m1", 1800, 350).addImage("elsewhere", "m2", 100, 100);
        auto editor = ProductLayoutEditor::createWithItems(spread(), MeasurementUnit::TENTH_MM, items.build(), 72);
        QCOMPARE(editor->getPageControllers()[0]->getDescription().getItems()->getItems().size(), size_t(1));
        QCOMPARE(editor->getPageControllers()[1]->getDescription().getItems()->getItems().size(), size_t(0));
        QCOMPARE(editor->getSpreadController().getDescription().getItems()->getItems().size(), size_t(2));
        QStringList ids;
        for (const auto& s : editor->getSpacers(false))
            ids << q(s.id());
        QCOMPARE(ids, (QStringList{"h_spacer_0", "h_spacer_3", "v_spacer_2", "v_spacer_4"}));
        // Snap lines page after page.
        const auto lines = editor->getSnapLines(Axis::VERTICAL);
        QVERIFY(!lines.empty());
        QVERIFY(lines.front().getValue() < 200 && lines.back().getValue() > 200);
        editor->setMinimumAreaHeight(20);
        editor->setSnappingRadius(0);
        editor->startTranslateSpacer("h_spacer_0");
        const auto step = editor->translateSpacer(5);
        QVERIFY(!step.getChanges().empty());
        const auto& left = editor->getPageControllers()[0]->root();
        QCOMPARE(left.getChildren()[0]->getHeight(), 40.0f);
        QCOMPARE(left.getChildren()[1]->getY(), 60.0f);
        // The limit holds: c cannot go below 20.
        editor->translateSpacer(50);
        QCOMPARE(left.getChildren()[1]->getHeight(), 20.0f);
        // The frames moved during the drag are those the new detection finds.
        QVERIFY(editor->endTranslateSpacer().empty());
        QCOMPARE(failureOf([&] { editor->translateSpacer(1); }), QString("InvalidArgument: Please initialize the translation"));
        QCOMPARE(failureOf([&] { editor->startTranslateSpacer("nope"); }),
                 QString("InvalidArgument: can not find a spacer with id nope"));
    }

    void emptyProduct()
    {
        auto empty = std::make_shared<const ProductLayout>("scene", std::vector<AutoLayoutPtr>{}, 0, 0, 400, 100, true);
        QCOMPARE(failureOf([&] { ProductLayoutEditor::create(empty, MeasurementUnit::TENTH_MM, 72); }),
                 QString("NoSuchElement: List is empty."));
        // Through the host entries: nothing comes back and the failure waits in the slots.
        QVERIFY(!tessel::layout::composition::createProductLayoutEditor(empty, MeasurementUnit::TENTH_MM, 72));
        QCOMPARE(q(*tessel::internal::lastError()), QString("NoSuchElement: List is empty."));
        auto editor = tessel::layout::composition::createProductLayoutEditor(spread(), MeasurementUnit::TENTH_MM, 72);
        QVERIFY(editor && !tessel::internal::checkForException());
        QVERIFY(!tessel::layout::composition::translateSpacerSafety(*editor, 3));
        QCOMPARE(q(*tessel::internal::lastError()), QString("InvalidArgument: Please initialize the translation"));
        QCOMPARE(tessel::layout::composition::getSpacersSafety(*editor, false)->size(), size_t(4));
        QVERIFY(!tessel::layout::composition::getSpacerOfLayoutAreaSafety(*editor, "nobody", tessel::layout::composition::data::EdgePosition::TOP));
        QVERIFY(!tessel::internal::checkForException());
        QVERIFY(!tessel::layout::composition::getSnapLinesSafety(*editor, Axis::HORIZONTAL)->empty());
    }
};

RK_REGISTER_TEST(TestProductLayoutEditor)
#include "TestProductLayoutEditor.moc"
