#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/spacer/LayoutSnappingController.h"
#include "layout/editing/spacer/SpacerDetection.h"

using tessel::geometry::MeasurementUnit;
using tessel::geometry::MutableRect;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::LayoutGraph;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::LayoutSnappingController;
using tessel::layout::composition::internal::node::edges::EdgesOfLayoutNode;
using tessel::layout::composition::internal::node::spacer::SpacerDetection;
using tessel::layout::composition::internal::node::spacer::SpacerInternal;
using tessel::layout::composition::internal::node::spacer::SpacerPtr;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

struct Area
{
    const char* id;
    float x, y, w, h;
};

struct Page
{
    Page(float w, float h, std::initializer_list<Area> areas, float hSpacing, float vSpacing)
        : root(std::make_shared<LayoutNode>("page", NodeType::LAYOUT, w, h, 0, 0, 0, 0.0f, std::nullopt, true))
    {
        for (const Area& a : areas)
            root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt,
                                                      true));
        controller = std::make_unique<LayoutNodeController>(
            root, LayoutDescription(LayoutItems::Builder().build(),
                                    LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300)
                                        .setHorizontalSpacing(hSpacing)
                                        .setVerticalSpacing(vSpacing)
                                        .build()));
        graph.build(*root, true);
    }

    LayoutNodePtr root;
    std::unique_ptr<LayoutNodeController> controller;
    LayoutGraph graph;
};

QString frame(const MutableRect& r)
{
    return QString("%1 %2 %3 %4").arg(r.getLeft()).arg(r.getTop()).arg(r.getWidth()).arg(r.getHeight());
}

QString sides(const SpacerInternal& spacer)
{
    QStringList texts;
    for (const auto& side : spacer.getEdges())
        texts << q(side.getAreaId() + ":" + tessel::layout::composition::data::toString(side.getPosition()));
    return q(spacer.getId()) + " " + texts.join(',');
}

QStringList all(const std::vector<SpacerPtr>& spacers)
{
    QStringList texts;
    for (const auto& s : spacers)
        texts << sides(*s);
    return texts;
}

// Inner spacers of both axes, merged as for one page.
std::pair<std::vector<SpacerPtr>, std::vector<SpacerPtr>> detect(Page& page)
{
    SpacerDetection detection;
    auto horizontal = detection.findInnerSpacers(*page.controller, page.graph, Axis::HORIZONTAL);
    auto vertical = detection.findInnerSpacers(*page.controller, page.graph, Axis::VERTICAL);
    auto mergedH = SpacerDetection::mergeAlignedSpacers(*page.controller, horizontal, vertical, Axis::HORIZONTAL);
    auto mergedV = SpacerDetection::mergeAlignedSpacers(*page.controller, vertical, horizontal, Axis::VERTICAL);
    return {mergedH, mergedV};
}

} // namespace

class TestSpacerDetection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gapBetweenTwoAreas()
    {
        Page page(210, 120, {{"a", 0, 0, 100, 100}, {"b", 110, 20, 100, 100}}, 10, 10);
        SpacerDetection detection;
        auto spacers = detection.findInnerSpacers(*page.controller, page.graph, Axis::VERTICAL);
        QCOMPARE(all(spacers), QStringList{"v_spacer_0 a:RIGHT,b:LEFT"});
        SpacerInternal& spacer = *spacers[0];
        QCOMPARE(spacer.thickness(), 10.0f);
        QCOMPARE(frame(spacer.getInnerFrame()), QString("100 20 10 80"));
        QCOMPARE(frame(spacer.getVisibleframe()), QString("100 0 10 120"));
        spacer.updateVisibleFrame();
        QCOMPARE(frame(spacer.getVisibleframe()), QString("100 0 10 120"));
        QCOMPARE(detection.getVerticalSnappingRadius(), 10.0f);
        const auto exported = spacer.toSpacer();
        QCOMPARE(exported.getConnections().size(), size_t(2));
        QCOMPARE(q(exported.getConnections().at("b")), QString("LEFT"));
        QCOMPARE(exported.x(), 100.0f);
        QVERIFY(q(spacer.toString()).startsWith("SpacerInternal(id=v_spacer_0, axis=VERTICAL, visibleframe=MutableRect("));
        QCOMPARE(spacer.positionOfArea(std::string("a")), std::optional<EdgePosition>(EdgePosition::RIGHT));
        QVERIFY(!spacer.positionOfArea(std::nullopt));
        QVERIFY(detection.findInnerSpacers(*page.controller, page.graph, Axis::HORIZONTAL).empty());
        QCOMPARE(detection.nextSpacerId(Axis::VERTICAL), std::string("v_spacer_1"));
        detection.resetIds();
        QCOMPARE(detection.nextSpacerId(Axis::HORIZONTAL), std::string("h_spacer_0"));
    }

    void gapsOutsideTheToleranceAreNoSpacers_data()
    {
        QTest::addColumn<float>("spacing");
        QTest::addColumn<float>("gap");
        QTest::addColumn<int>("count");
        QTest::newRow("spacing 10, gap 11") << 10.0f << 11.0f << 1;
        QTest::newRow("spacing 10, gap 12") << 10.0f << 12.0f << 0;
        QTest::newRow("spacing 200, gap 210") << 200.0f << 210.0f << 1;
        QTest::newRow("spacing 200, gap 211") << 200.0f << 211.0f << 0;
        QTest::newRow("spacing 0, gap 10") << 0.0f << 10.0f << 1;
        QTest::newRow("spacing 0, gap 11") << 0.0f << 11.0f << 0;
    }

    void gapsOutsideTheToleranceAreNoSpacers()
    {
        QFETCH(float, spacing);
        QFETCH(float, gap);
        QFETCH(int, count);
        Page page(500, 100, {{"a", 0, 0, 100, 100}, {"b", 100 + gap, 0, 100, 100}}, spacing, spacing);
        SpacerDetection detection;
        QCOMPARE(int(detection.findInnerSpacers(*page.controller, page.graph, Axis::VERTICAL).size()), count);
    }

    void diagonalNeighboursGiveNoSpacer()
    {
        Page page(300, 300, {{"a", 0, 0, 100, 100}, {"b", 110, 100, 100, 100}}, 10, 10);
        auto detected = detect(page);
        auto& h = detected.first;
        auto& v = detected.second;
        QVERIFY(h.empty() && v.empty());
    }

    void gridCrossingKeepsPiecesApart()
    {
        // The 2x2 grid with gaps 8 across and 12 down: a full crossing separates the pieces.
        Page page(208, 212, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}},
                  8, 12);
        auto detected = detect(page);
        auto& h = detected.first;
        auto& v = detected.second;
        QCOMPARE(all(h), (QStringList{"h_spacer_0 a:BOTTOM,c:TOP", "h_spacer_1 b:BOTTOM,d:TOP"}));
        QCOMPARE(all(v), (QStringList{"v_spacer_0 a:RIGHT,b:LEFT", "v_spacer_1 c:RIGHT,d:LEFT"}));
        QCOMPARE(h[0]->thickness(), 12.0f);
        QCOMPARE(v[0]->thickness(), 8.0f);
        QVERIFY(h[0]->isCrossing(*h[1], v, 1.0f));
        QCOMPARE(failureOf([&] { h[0]->isCrossing(*v[0], v, 1.0f); }),
                 QString("InvalidArgument: A crossing compare needs spacers of same axis"));
    }

    void teeJunctionsMerge()
    {
        // A full-width photo above two: the vertical bar below ends at the horizontal one, whose pieces merge.
        Page page(208, 212, {{"top", 0, 0, 208, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}}, 8, 12);
        auto detected = detect(page);
        auto& h = detected.first;
        auto& v = detected.second;
        QCOMPARE(all(h), QStringList{"h_spacer_0 top:BOTTOM,c:TOP,d:TOP"});
        QCOMPARE(frame(h[0]->getInnerFrame()), QString("0 100 208 12"));
        QCOMPARE(all(v), QStringList{"v_spacer_0 c:RIGHT,d:LEFT"});
        // One tall photo facing two across one gap: one spacer with three sides.
        Page tall(208, 212, {{"a", 0, 0, 100, 212}, {"b", 108, 0, 100, 100}, {"d", 108, 112, 100, 100}}, 8, 12);
        auto detectedTall = detect(tall);
        auto& h2 = detectedTall.first;
        auto& v2 = detectedTall.second;
        QCOMPARE(all(v2), QStringList{"v_spacer_0 a:RIGHT,b:LEFT,d:LEFT"});
        QCOMPARE(all(h2), QStringList{"h_spacer_0 b:BOTTOM,d:TOP"});
    }

    void marginsAlongTheBorder()
    {
        // Three columns inside a frame; the margins of one side are pieces merged into one bar.
        Page page(360, 140, {{"a", 20, 20, 100, 100}, {"b", 130, 20, 100, 100}, {"c", 240, 20, 100, 100}}, 10, 10);
        SpacerDetection detection;
        auto surrounding = detection.findSurroundingSpacers(*page.controller, page.graph, Axis::HORIZONTAL);
        QCOMPARE(surrounding.size(), size_t(6));
        for (const auto& s : surrounding)
            QVERIFY(s->isSurrounding());
        QCOMPARE(frame(surrounding[0]->getVisibleframe()), QString("20 10 100 10"));
        auto merged = SpacerDetection::mergeAlignedSpacers(*page.controller, surrounding, {}, Axis::HORIZONTAL);
        QCOMPARE(all(merged), (QStringList{"h_spacer_0 a:TOP,b:TOP,c:TOP", "h_spacer_3 a:BOTTOM,b:BOTTOM,c:BOTTOM"}));
        for (const auto& s : merged)
            s->updateVisibleFrame();
        QCOMPARE(frame(merged[0]->getVisibleframe()), QString("20 10 320 10"));
        // Only the outermost margins stay surrounding.
        auto inner = SpacerDetection::createSpacer("x", EdgesOfLayoutNode::of(*page.root->getChildren()[1])->sideAt(EdgePosition::TOP),
                                                   Axis::HORIZONTAL, 10);
        inner->getInnerFrame().setTop(60);
        inner->setSurrounding(true);
        merged.push_back(inner);
        SpacerDetection::keepOuterSurrounding(merged, Axis::HORIZONTAL);
        QVERIFY(merged[0]->isSurrounding() && merged[1]->isSurrounding() && !inner->isSurrounding());
    }

    void spacingZero()
    {
        Page page(200, 100, {{"a", 0, 0, 100, 100}, {"b", 100, 0, 100, 100}}, 0, 0);
        SpacerDetection detection;
        auto inner = detection.findInnerSpacers(*page.controller, page.graph, Axis::VERTICAL);
        QCOMPARE(all(inner), QStringList{"v_spacer_0 a:RIGHT,b:LEFT"});
        QCOMPARE(detection.getVerticalSnappingRadius(), 2.0f);
        auto margins = detection.findSurroundingSpacers(*page.controller, page.graph, Axis::VERTICAL);
        QCOMPARE(margins.size(), size_t(2));
        QCOMPARE(margins[0]->thickness(), 0.0f);
    }

    void acrossLayoutsDropsLoneSides()
    {
        Page page(210, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}}, 10, 10);
        auto lone = SpacerDetection::createSpacer("lone", EdgesOfLayoutNode::of(*page.root->getChildren()[0])->sideAt(EdgePosition::LEFT),
                                                  Axis::VERTICAL, 10);
        SpacerDetection detection;
        auto inner = detection.findInnerSpacers(*page.controller, page.graph, Axis::VERTICAL);
        inner.push_back(lone);
        auto merged = SpacerDetection::mergeSpacersAcrossLayouts(inner, {});
        QCOMPARE(all(merged), QStringList{"v_spacer_0 a:RIGHT,b:LEFT"});
    }

    void crossingSpacersOfTheGrid()
    {
        Page page(208, 212, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}},
                  8, 12);
        auto detected = detect(page);
        auto& h = detected.first;
        auto& v = detected.second;
        std::vector<SpacerPtr> everything = h;
        everything.insert(everything.end(), v.begin(), v.end());
        const auto byEdge = SpacerDetection::spacersByEdge(everything);
        SpacerDetection::collectCrossingSpacers(*h[0], byEdge);
        // a's and c's left and right sides: c:RIGHT holds v_spacer_1, a:RIGHT v_spacer_0.
        QCOMPARE(h[0]->getCrossingSpacers().size(), size_t(2));
    }

    void snapLines()
    {
        Page page(208, 212, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}},
                  8, 12);
        LayoutSnappingController snapping(*page.controller);
        // The spacing lines of a layout kept at its spacing fall onto the side lines.
        const auto vertical = snapping.getSnapLines(Axis::VERTICAL);
        QStringList values;
        for (const auto& line : vertical)
            values << QString("%1:%2").arg(line.getValue()).arg(line.getConnectedAreas().size());
        QCOMPARE(values, (QStringList{"0:2", "100:4", "108:4", "208:2"}));
        QVERIFY(vertical[1].isSnappingAllowed(EdgePosition::RIGHT) && !vertical[1].isSnappingAllowed(EdgePosition::LEFT));
        QVERIFY(vertical[2].isSnappingAllowed(EdgePosition::LEFT) && !vertical[0].isSnappingAllowed(EdgePosition::RIGHT));
        const auto horizontal = snapping.getSnapLines(Axis::HORIZONTAL);
        values.clear();
        for (const auto& line : horizontal)
            values << QString("%1:%2").arg(line.getValue()).arg(line.getConnectedAreas().size());
        QCOMPARE(values, (QStringList{"0:2", "100:4", "112:4", "212:2"}));
        // Sides within 1 of each other share a line; spacing lines off the page are dropped; others are added last.
        Page loose(300, 200, {{"a", 0, 0, 100, 100}, {"b", 100.5f, 0, 100, 60}}, 20, 20);
        values.clear();
        for (const auto& line : LayoutSnappingController(*loose.controller).getSnapLines(Axis::VERTICAL))
            values << QString("%1:%2").arg(line.getValue()).arg(line.getConnectedAreas().size());
        QCOMPARE(values, (QStringList{"0:1", "100:2", "200.5:1", "120:1", "80:1", "220.5:1"}));
    }
};

RK_REGISTER_TEST(TestSpacerDetection)
#include "TestSpacerDetection.moc"
