#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/finder/LayoutConfigurationFinder.h"
#include "layout/editing/svg/SVGMask.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::internal::LayoutConfigurationFinder;
using tessel::layout::composition::internal::LayoutGraph;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using Entries = std::vector<LayoutConfigurationFinder::GapEntry>;
namespace svg = tessel::layout::composition::svg;

Q_DECLARE_METATYPE(LayoutNodePtr)

namespace {

struct Area
{
    const char* id;
    float x, y, w, h;
};

LayoutNodePtr page(float w, float h, std::initializer_list<Area> areas)
{
    auto root = std::make_shared<LayoutNode>("page", NodeType::LAYOUT, w, h, 0, 0, 0, 0.0f, std::nullopt, true);
    for (const Area& a : areas)
        root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt, true));
    return root;
}

QString found(const LayoutNodePtr& root, std::optional<float> maximum = std::nullopt)
{
    const auto c = LayoutConfigurationFinder().findConfiguration(*root, MeasurementUnit::MM, maximum, 300);
    const auto& p = c.getPadding();
    return QString("spacing %1 %2 padding %3 %4 %5 %6")
        .arg(c.getHorizontalSpacing())
        .arg(c.getVerticalSpacing())
        .arg(p.getLeft())
        .arg(p.getTop())
        .arg(p.getRight())
        .arg(p.getBottom());
}

} // namespace

class TestLayoutConfigurationFinder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findsSpacingAndPadding_data()
    {
        QTest::addColumn<LayoutNodePtr>("root");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two columns") << page(400, 300, {{"a", 20, 20, 175, 260}, {"b", 205, 20, 175, 260}})
                                     << "spacing 10 10 padding 20 20 20 20";
        QTest::newRow("grid 8 and 12")
            << page(228, 232, {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100}, {"c", 10, 122, 100, 100},
                               {"d", 118, 122, 100, 100}})
            << "spacing 8 12 padding 10 10 10 10";
        QTest::newRow("three columns") << page(340, 120, {{"a", 10, 10, 100, 100}, {"b", 120, 10, 100, 100}, {"c", 230, 10, 100, 100}})
                                       << "spacing 10 10 padding 10 10 10 10";
        QTest::newRow("gap beyond the limit") << page(400, 300, {{"a", 0, 0, 100, 300}, {"b", 170, 0, 230, 300}})
                                              << "spacing 0 0 padding 0 0 0 0";
        QTest::newRow("single area") << page(400, 300, {{"a", 20, 30, 300, 200}}) << "spacing 0 0 padding 20 30 80 70";
        QTest::newRow("rounded gaps") << page(400, 100, {{"a", 0, 0, 100, 100}, {"b", 110.004f, 0, 100, 100},
                                                         {"c", 220, 0, 90, 100}, {"d", 319.996f, 0, 80, 100}})
                                      << "spacing 10 10 padding 0 0 0.0039978 0";
        QTest::newRow("overlap of 4") << page(400, 100, {{"a", 0, 0, 200, 100}, {"b", 196, 0, 204, 100}})
                                      << "spacing 0 0 padding 0 0 0 0";
        QTest::newRow("outside the frame") << page(400, 300, {{"a", 20, 20, 175, 260}, {"b", 205, 20, 175, 260}, {"far", 500, 20, 100, 260}})
                                           << "spacing 10 10 padding 20 20 20 20";
    }

    void findsSpacingAndPadding()
    {
        QFETCH(LayoutNodePtr, root);
        QFETCH(QString, expected);
        QCOMPARE(found(root), expected);
    }

    void histograms()
    {
        // Gaps 0.5 and 6.0 twice each across.
        auto root = page(400, 100, {{"a", 0, 0, 50, 100}, {"b", 50.5f, 0, 50, 100}, {"c", 106.5f, 0, 50, 100},
                                    {"d", 157, 0, 50, 100}, {"e", 213, 0, 50, 100}});
        LayoutGraph graph;
        graph.build(*root, false);
        QCOMPARE(LayoutConfigurationFinder::gapHistogram(graph, Axis::VERTICAL), (Entries{{0.5f, 2}, {6.0f, 2}}));
        QVERIFY(LayoutConfigurationFinder::gapHistogram(graph, Axis::HORIZONTAL).empty());
        QCOMPARE(found(root), QString("spacing 6 6 padding 0 0 137 0"));
        QCOMPARE(LayoutConfigurationFinder::mergeCounts({{8.0f, 1}, {12.0f, 1}}, {{8.0f, 3}, {5.0f, 2}}),
                 (Entries{{8.0f, 4}, {12.0f, 1}}));
        QVERIFY(LayoutConfigurationFinder::topTwoTie({{2.0f, 2}, {6.0f, 2}}));
        QVERIFY(!LayoutConfigurationFinder::topTwoTie({{2.0f, 2}}));
        // An overlap of 4 counts; the limit may be given.
        auto overlap = page(400, 100, {{"a", 0, 0, 200, 100}, {"b", 196, 0, 204, 100}, {"c", 0, 0, 1, 1}});
        LayoutGraph overlapGraph;
        overlapGraph.build(*overlap, false);
        QCOMPARE(LayoutConfigurationFinder::gapHistogram(overlapGraph, Axis::VERTICAL).front(),
                 LayoutConfigurationFinder::GapEntry(-4.0f, 1));
        auto wide = page(400, 300, {{"a", 0, 0, 100, 300}, {"b", 170, 0, 230, 300}});
        QCOMPARE(found(wide, 80.0f), QString("spacing 70 70 padding 0 0 0 0"));
    }

    void masksAreMeasuredWithoutTheirRoom()
    {
        auto root = page(400, 300, {{"a", 20, 20, 175, 260}, {"b", 205, 20, 175, 260}});
        auto& b = *root->getChildren()[1];
        svg::AreaTransformation room({std::make_shared<svg::AreaTranslate>(-5, 0), std::make_shared<svg::AreaAdjustSize>(10, 0)});
        room.apply(b);
        b.setMask(std::make_shared<svg::SVGMask>(std::vector<svg::SVGElementPtr>{}, nullptr, room, 185, 260));
        QCOMPARE(found(root), QString("spacing 10 10 padding 20 20 20 20"));
        QCOMPARE(b.getX(), 200.0f);
        QVERIFY(b.isTransformationsApplied());
        // Also when nothing overlaps the frame.
        auto empty = page(400, 300, {});
        empty->setTransformationsApplied(false);
        found(empty);
        QVERIFY(empty->isTransformationsApplied());
    }
};

RK_REGISTER_TEST(TestLayoutConfigurationFinder)
#include "TestLayoutConfigurationFinder.moc"
