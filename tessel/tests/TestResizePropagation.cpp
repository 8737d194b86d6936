#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/spacer/ResizePropagation.h"
#include "layout/editing/spacer/SingleLayoutSpacerController.h"
#include "layout/editing/svg/SVGMaskEngine.h"

using tessel::geometry::MeasurementUnit;
using tessel::geometry::MutableRect;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::AdaptedTranslation;
using tessel::layout::composition::internal::AreaSnapshot;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::LayoutSnappingController;
using tessel::layout::composition::internal::ResizePropagation;
using tessel::layout::composition::internal::SingleLayoutSpacerController;
using tessel::layout::composition::internal::node::spacer::SpacerInternal;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::q;

namespace {

struct Area
{
    const char* id;
    float x, y, w, h;
};

struct Page
{
    Page(float w, float h, std::initializer_list<Area> areas, tessel::layout::composition::data::LayoutItemsPtr items,
         float spacing)
        : root(std::make_shared<LayoutNode>("page", NodeType::LAYOUT, w, h, 0, 0, 0, 0.0f, std::nullopt, true))
    {
        for (const Area& a : areas)
            root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt, true));
        nodes = std::make_unique<LayoutNodeController>(
            root, LayoutDescription(items, LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300).setSpacing(spacing).build()));
        snapping = std::make_unique<LayoutSnappingController>(*nodes);
        spacers = std::make_unique<SingleLayoutSpacerController>(*nodes, *snapping);
    }

    LayoutNode& area(size_t i) const { return *root->getChildren()[i]; }

    LayoutNodePtr root;
    std::unique_ptr<LayoutNodeController> nodes;
    std::unique_ptr<LayoutSnappingController> snapping;
    std::unique_ptr<SingleLayoutSpacerController> spacers;
};

QString rect(const LayoutNode& n)
{
    return QString("%1 %2 %3 %4").arg(n.getX()).arg(n.getY()).arg(n.getWidth()).arg(n.getHeight());
}

QString frame(const MutableRect& r)
{
    return QString("%1 %2 %3 %4").arg(r.getLeft()).arg(r.getTop()).arg(r.getWidth()).arg(r.getHeight());
}

} // namespace

class TestResizePropagation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crossingSpacersStretch()
    {
        SpacerInternal bar("h", Axis::HORIZONTAL, MutableRect(0, 100, 200, 10), MutableRect(0, 100, 200, 10));
        SpacerInternal starts("s", Axis::VERTICAL, MutableRect(90, 110, 10, 100), MutableRect(90, 110, 10, 100));
        SpacerInternal ends("e", Axis::VERTICAL, MutableRect(90, 0, 10, 100), MutableRect(90, 0, 10, 100));
        SpacerInternal across("a", Axis::VERTICAL, MutableRect(50, 50, 10, 200), MutableRect(50, 50, 10, 200));
        bar.addCrossingSpacers({&starts, &ends, &across});
        ResizePropagation::translate(bar, 5);
        QCOMPARE(frame(bar.getVisibleframe()), QString("0 105 200 10"));
        QCOMPARE(frame(starts.getVisibleframe()), QString("90 115 10 95"));
        QCOMPARE(frame(ends.getVisibleframe()), QString("90 0 10 105"));
        QCOMPARE(frame(across.getVisibleframe()), QString("50 50 10 200"));
        QCOMPARE(frame(bar.getInnerFrame()), QString("0 100 200 10"));
    }

    void movingAGapResizesBothSides()
    {
        // Three columns: the left gap moves right by 5.
        Page page(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}, {"c", 220, 0, 100, 100}},
                  LayoutItems::Builder().build(), 10);
        ResizePropagation propagation(*page.spacers);
        auto& gap = page.spacers->findSpacerById("v_spacer_0");
        AreaSnapshot changes;
        propagation.moveSpacer(gap, AdaptedTranslation(5, {}), changes);
        QCOMPARE(rect(page.area(0)), QString("0 0 105 100"));
        QCOMPARE(rect(page.area(1)), QString("115 0 95 100"));
        QCOMPARE(rect(page.area(2)), QString("220 0 100 100"));
        QCOMPARE(gap.getVisibleframe().getLeft(), 105.0f);
        QVERIFY(gap.isMovedInTranslation());
        QCOMPARE(changes.size(), size_t(2));
        QCOMPARE(changes[0].second->width(), 100.0f);
        // The state kept is the one before the first change.
        propagation.moveSpacer(gap, AdaptedTranslation(5, {}), changes);
        QCOMPARE(changes.size(), size_t(2));
        QCOMPARE(changes[0].second->width(), 100.0f);
        QCOMPARE(page.area(0).getWidth(), 110.0f);
    }

    void masksAreRedrawnForTheNewSize()
    {
        Page page(210, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}}, LayoutItems::Builder().build(), 10);
        auto& a = page.area(0);
        a.setMask(std::make_shared<tessel::layout::composition::svg::SVGMask>(
            tessel::layout::composition::svg::SVGMaskEngine().createRoundedCornersMask(tessel::geometry::Rect(0, 0, 100, 100), 5, 5, 5, 5)));
        ResizePropagation propagation(*page.spacers);
        AreaSnapshot changes;
        propagation.moveSpacer(page.spacers->findSpacerById("v_spacer_0"), AdaptedTranslation(-20, {}), changes);
        QCOMPARE(a.getMask()->getWidth(), 80.0f);
        QVERIFY(a.isTransformationsApplied());
    }

    void fixedRatioPullsThePerpendicularSpacer()
    {
        // x keeps 2:1; a photo on its left and one below it.
        LayoutItems::Builder items;
        items.addImage("x", "m", 2000, 1000).setAspectRatioAsFixed("x", true);
        Page page(310, 210, {{"l", 0, 0, 100, 100}, {"x", 110, 0, 200, 100}, {"below", 110, 110, 200, 100}}, items.build(), 10);
        ResizePropagation propagation(*page.spacers);
        auto& gap = page.spacers->findSpacerById("v_spacer_0");
        const auto xLeft = gap.getEdges()[1];
        QCOMPARE(q(xLeft.getAreaId()), QString("x"));
        QVERIFY(propagation.hasFixedAspectRatio(xLeft));
        QVERIFY(!propagation.hasFixedAspectRatio(gap.getEdges()[0]));
        AreaSnapshot changes;
        const AdaptedTranslation step(20, {});
        propagation.moveSpacer(gap, step, changes);
        propagation.propagateAspectRatio(xLeft, gap, step, changes);
        QCOMPARE(rect(page.area(1)), QString("130 0 180 90"));
        // The margin left of the photo below lines up with the gap and moves with it.
        QCOMPARE(rect(page.area(2)), QString("130 100 180 110"));
        QCOMPARE(rect(page.area(0)), QString("0 0 120 100"));
        QCOMPARE(changes.size(), size_t(3));
    }

    void fixedRatioWithoutPerpendicularSpacers()
    {
        LayoutItems::Builder items;
        items.addImage("x", "m", 2000, 1000).setAspectRatioAsFixed("x", true);
        Page page(310, 100, {{"l", 0, 0, 100, 100}, {"x", 110, 0, 200, 100}}, items.build(), 10);
        // Take the margins away so that no perpendicular spacer is left.
        ResizePropagation propagation(*page.spacers);
        auto& gap = page.spacers->findSpacerById("v_spacer_0");
        AreaSnapshot changes;
        const AdaptedTranslation step(20, {});
        propagation.moveSpacer(gap, step, changes);
        const auto perpendicular = page.spacers->getSpacersOfArea(std::string("x"), true);
        for (const auto& s : perpendicular)
            if (s->getAxis() == Axis::HORIZONTAL)
                s->setMovedInTranslation(true);
        propagation.propagateAspectRatio(gap.getEdges()[1], gap, step, changes);
        // Resized about its centre: 10 less height, 5 from each end.
        QCOMPARE(rect(page.area(1)), QString("130 5 180 90"));
    }
};

RK_REGISTER_TEST(TestResizePropagation)
#include "TestResizePropagation.moc"
