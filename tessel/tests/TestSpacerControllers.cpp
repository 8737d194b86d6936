#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/spacer/MultiLayoutSpacerController.h"
#include "layout/editing/spacer/SingleLayoutSpacerController.h"
#include "layout/editing/svg/SVGMask.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::data::LayoutAreaState;
using tessel::layout::composition::data::LayoutAreaType;
using tessel::layout::composition::data::LayoutChangedEvent;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::AdaptedTranslation;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::LayoutSnappingController;
using tessel::layout::composition::internal::MultiLayoutSpacerController;
using tessel::layout::composition::internal::SingleLayoutSpacerController;
using tessel::layout::composition::internal::SpacerDragState;
using tessel::layout::composition::internal::node::spacer::SpacerPtr;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;
using tesseltest::q;
namespace svg = tessel::layout::composition::svg;

namespace {

struct Area
{
    const char* id;
    float x, y, w, h;
};

LayoutNodePtr page(const char* id, float x, float w, float h, std::initializer_list<Area> areas)
{
    auto root = std::make_shared<LayoutNode>(id, NodeType::LAYOUT, w, h, x, 0, 0, 0.0f, std::nullopt, true);
    for (const Area& a : areas)
        root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt, true));
    return root;
}

LayoutDescription description(float x, float w, float h, float hSpacing, float vSpacing)
{
    return LayoutDescription(LayoutItems::Builder().build(),
                             LayoutConfiguration::Builder(MeasurementUnit::MM, x, 0, w, h, 300)
                                 .setHorizontalSpacing(hSpacing)
                                 .setVerticalSpacing(vSpacing)
                                 .build());
}

QStringList ids(const std::vector<SpacerPtr>& spacers)
{
    QStringList result;
    for (const auto& s : spacers)
        result << q(s->getId());
    return result;
}

QStringList events(const std::vector<LayoutChangedEvent>& list)
{
    QStringList result;
    for (const auto& e : list) {
        if (e.getType() != LayoutAreaType::SPACER)
            result << "not a spacer event";
        const auto& area = e.getTo() ? e.getTo() : e.getFrom();
        result << q(tessel::layout::composition::data::toString(e.getState()) + " " + area->id());
    }
    return result;
}

} // namespace

class TestSpacerControllers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gridWithMargins()
    {
        // A 2x2 grid with gaps 8 and 12 and a margin of 10 around it.
        auto root = page("page", 0, 228, 232,
                         {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100}, {"c", 10, 122, 100, 100}, {"d", 118, 122, 100, 100}});
        LayoutNodeController nodes(root, description(0, 228, 232, 8, 12));
        LayoutSnappingController snapping(nodes);
        SingleLayoutSpacerController spacers(nodes, snapping);
        QCOMPARE(ids(spacers.getSpacers(false)), (QStringList{"h_spacer_0", "h_spacer_1", "v_spacer_0", "v_spacer_1"}));
        QCOMPARE(ids(spacers.getSpacers(true)), (QStringList{"h_spacer_0", "h_spacer_1", "v_spacer_0", "v_spacer_1",
                                                             "h_spacer_2", "h_spacer_4", "v_spacer_2", "v_spacer_4"}));
        QCOMPARE(spacers.getSpacerMap(true).size(), size_t(8));
        QVERIFY(spacers.getSpacerOfLayoutArea(std::string("a"), EdgePosition::RIGHT) == spacers.getSpacers(false)[2]);
        QVERIFY(!spacers.getSpacerOfLayoutArea(std::nullopt, EdgePosition::RIGHT));
        QCOMPARE(ids(spacers.getSpacersOfArea(std::string("a"), false)), (QStringList{"h_spacer_0", "v_spacer_0"}));
        QCOMPARE(ids(spacers.getSpacersOfArea(std::string("a"), true)).size(), 4);
        QCOMPARE(failureOf([&] { spacers.findSpacerById("v_spacer_9"); }),
                 QString("InvalidArgument: can not find a spacer with id v_spacer_9"));
        // The top margin runs along both photos.
        const auto& top = spacers.findSpacerById("h_spacer_2");
        QVERIFY(top.isSurrounding());
        QCOMPARE(top.getVisibleframe().getLeft(), 10.0f);
        QCOMPARE(top.getVisibleframe().getWidth(), 208.0f);
        QCOMPARE(spacers.getSnapLines().size(), size_t(10));
        // Nothing changed: no events, the same ids.
        QVERIFY(spacers.detectSpacers().empty());
        QCOMPARE(ids(spacers.getSpacers(true)).size(), 8);
        // Taking d away removes its spacers.
        root->remove(*root->getChildren()[3]);
        nodes.update();
        const QStringList changes = events(spacers.detectSpacers());
        QVERIFY(!changes.isEmpty());
        QVERIFY(!changes.contains("not a spacer event"));
        QCOMPARE(ids(spacers.getSpacers(false)), (QStringList{"h_spacer_0", "v_spacer_0"}));
    }

    void emptyPage()
    {
        auto root = page("page", 0, 100, 100, {});
        LayoutNodeController nodes(root, description(0, 100, 100, 10, 10));
        LayoutSnappingController snapping(nodes);
        SingleLayoutSpacerController spacers(nodes, snapping);
        QVERIFY(spacers.getAllSpacers().empty());
        QVERIFY(spacers.detectSpacers().empty());
    }

    void skewMasksTurnAndShiftSpacers()
    {
        auto root = page("page", 0, 300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        auto& skewed = *root->getChildren()[1];
        svg::AreaTransformation room({std::make_shared<svg::AreaTranslate>(-4, 0), std::make_shared<svg::AreaAdjustSize>(8, 0)});
        room.apply(skewed);
        skewed.setMask(std::make_shared<svg::SVGMask>(std::vector<svg::SVGElementPtr>{},
                                                      std::make_shared<tessel::SVGMaskType::SkewedEdges>(0, 5, 0, 0),
                                                      room, 108, 100));
        LayoutNodeController nodes(root, description(0, 300, 100, 10, 10));
        LayoutSnappingController snapping(nodes);
        SingleLayoutSpacerController spacers(nodes, snapping);
        const auto& bar = spacers.findSpacerById("v_spacer_0");
        QCOMPARE(bar.getRotation(), -5.0f);
        QCOMPARE(bar.getVisibleframe().getLeft(), 98.0f);
        QCOMPARE(skewed.getX(), 106.0f);
        // The right margin of b: no tilt on that edge, so no shift either.
        const auto right = spacers.getSpacerOfLayoutArea(std::string("b"), EdgePosition::RIGHT);
        QVERIFY(right);
        QCOMPARE(right->getVisibleframe().getLeft(), 210.0f);
        QVERIFY(std::signbit(right->getRotation()));
        // The snapshot holds the shifted frame, so the bar is reported again.
        QVERIFY(events(spacers.detectSpacers()).contains("CHANGED v_spacer_0"));
    }

    void twoPages()
    {
        // A spread of two pages with two photos above each other on each.
        auto spread = page("spread", 0, 400, 100, {});
        auto left = page("left", 0, 200, 100, {{"a", 10, 10, 180, 35}, {"c", 10, 55, 180, 35}});
        auto right = page("right", 200, 200, 100, {{"b", 210, 10, 180, 35}, {"d", 210, 55, 180, 35}});
        LayoutNodeController whole(spread, description(0, 400, 100, 10, 10));
        LayoutNodeController leftNodes(left, description(0, 200, 100, 10, 10));
        LayoutNodeController rightNodes(right, description(200, 200, 100, 10, 10));
        LayoutSnappingController leftSnapping(leftNodes), rightSnapping(rightNodes);
        MultiLayoutSpacerController spacers(whole, {&leftNodes, &rightNodes}, {&leftSnapping, &rightSnapping});
        // Ids run on over the pages; the inner bars of both pages are kept.
        // The margins at the spine are no longer outermost, so they count as inner bars.
        QCOMPARE(ids(spacers.getSpacers(false)), (QStringList{"h_spacer_0", "h_spacer_3", "v_spacer_2", "v_spacer_4"}));
        QCOMPARE(spacers.findSpacerById("v_spacer_2").getVisibleframe().getLeft(), 190.0f);
        // Margins: the top and bottom ones of both pages are merged into one bar each.
        int surrounding = 0;
        for (const auto& s : spacers.getSpacers(true))
            surrounding += s->isSurrounding() ? 1 : 0;
        QCOMPARE(surrounding, 6);
        QVERIFY(spacers.getSnapLines().front().getAxis() == Axis::VERTICAL);
        QVERIFY(spacers.detectSpacers().empty());
    }

    void dragValues()
    {
        SpacerDragState state;
        QCOMPARE(q(state.toString()), QString("SpacerDragState(spacer: null, translationOffset: 0.0, snappedTo: null)"));
        SpacerDragState other;
        other.translationOffset = NAN;
        QVERIFY(!(other == other));
        other.reset();
        QVERIFY(state == other);
        QCOMPARE(state.hashCode(), other.hashCode());
        AdaptedTranslation a(2.5f, {}), b(2.5f, {});
        QVERIFY(a == b);
        QCOMPARE(q(a.toString()), QString("AdaptedTranslation(translation=2.5, snapLines=[])"));
        QVERIFY(!(AdaptedTranslation(0.0f, {}) == AdaptedTranslation(-0.0f, {})));
        QVERIFY(AdaptedTranslation(NAN, {}) == AdaptedTranslation(NAN, {}));
        a.setTranslation(1);
        QCOMPARE(a.getTranslation(), 1.0f);
    }
};

RK_REGISTER_TEST(TestSpacerControllers)
#include "TestSpacerControllers.moc"
