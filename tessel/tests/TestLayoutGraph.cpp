#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/graph/LayoutGraph.h"

using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::internal::LayoutGraph;
using tessel::layout::composition::internal::node::edges::EdgesOfLayoutNode;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
namespace util = tessel::layout::composition::internal::util;
namespace data = tessel::layout::composition::data;

Q_DECLARE_METATYPE(LayoutNodePtr)
using tesseltest::failureOf;
using tesseltest::q;

namespace {

LayoutNodePtr make(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

struct Area
{
    const char* id;
    float x, y, w, h;
};

LayoutNodePtr page(float w, float h, std::initializer_list<Area> areas)
{
    auto root = make("page", NodeType::LAYOUT, 0, 0, w, h);
    for (const Area& a : areas)
        root->insert(make(a.id, NodeType::IMAGE, a.x, a.y, a.w, a.h));
    return root;
}

// "from:POSITION>to:POSITION=value" for every stored link, in graph order.
QStringList links(const std::vector<util::Graph::GraphEdge>& edges)
{
    QStringList texts;
    for (const auto& e : edges) {
        const float* value = std::get_if<float>(&e.getValue());
        texts << q(e.getFrom().getAreaId() + ":" + data::toString(e.getFrom().getPosition()) + ">" +
                   e.getTo().getAreaId() + ":" + data::toString(e.getTo().getPosition()) + "=" +
                   (value ? std::to_string(static_cast<int>(*value)) : std::string("-")));
    }
    return texts;
}

QStringList built(const LayoutNodePtr& root, bool connectToRoot)
{
    LayoutGraph graph;
    graph.build(*root, connectToRoot);
    return links(graph.getGraph().edges());
}

} // namespace

class TestLayoutGraph : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linksFacingSides_data()
    {
        QTest::addColumn<LayoutNodePtr>("root");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("side by side") << page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}})
                                      << QStringList{"a:RIGHT>b:LEFT=10", "b:LEFT>a:RIGHT=10"};
        QTest::newRow("overlapping") << page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 90, 0, 100, 100}})
                                     << QStringList{"a:RIGHT>b:LEFT=-10", "b:LEFT>a:RIGHT=-10"};
        QTest::newRow("touching corners only") << page(300, 300, {{"a", 0, 0, 100, 100}, {"b", 100, 110, 100, 100}})
                                               << QStringList{};
        // Three columns: the middle column blocks the outer two, unless it is shorter.
        QTest::newRow("three columns")
            << page(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}, {"c", 220, 0, 100, 100}})
            << QStringList{"a:RIGHT>b:LEFT=10", "b:LEFT>a:RIGHT=10", "b:RIGHT>c:LEFT=10", "c:LEFT>b:RIGHT=10"};
        QTest::newRow("short middle column")
            << page(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 50}, {"c", 220, 0, 100, 100}})
            << QStringList{"a:RIGHT>b:LEFT=10", "a:RIGHT>c:LEFT=120", "b:LEFT>a:RIGHT=10", "b:RIGHT>c:LEFT=10",
                           "c:LEFT>a:RIGHT=120", "c:LEFT>b:RIGHT=10"};
        // A 2x2 grid with a horizontal gap of 8 and a vertical gap of 12.
        QTest::newRow("grid 8 and 12")
            << page(208, 212,
                    {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}})
            << QStringList{"a:RIGHT>b:LEFT=8",   "a:BOTTOM>c:TOP=12", "b:LEFT>a:RIGHT=8", "b:BOTTOM>d:TOP=12",
                           "c:RIGHT>d:LEFT=8",   "c:TOP>a:BOTTOM=12", "d:LEFT>c:RIGHT=8", "d:TOP>b:BOTTOM=12"};
    }

    void linksFacingSides()
    {
        QFETCH(LayoutNodePtr, root);
        QFETCH(QStringList, expected);
        QStringList actual = built(root, false);
        // Links are grouped per node; within a node compare as a set.
        actual.sort();
        expected.sort();
        QCOMPARE(actual, expected);
    }

    void distancesAndText()
    {
        auto root = page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        LayoutGraph graph;
        graph.build(*root, false);
        const auto edges = graph.getGraph().edges();
        QCOMPARE(edges.size(), size_t(2));
        QCOMPARE(edges[0].getDistance(), 10.0f);
        QCOMPARE(edges[1].getDistance(), -10.0f);
        QCOMPARE(q(edges[0].toString()),
                 QString("GraphEdge(from=a,connectionFrom=RIGHT (100.0), to=b, connectionTo=LEFT (110.0), value=10.0)"));
        QVERIFY(graph.getGraph().hasEdge(*root->getChildren()[0], *root->getChildren()[1], EdgePosition::RIGHT));
        QVERIFY(!graph.getGraph().hasEdge(*root->getChildren()[0], *root->getChildren()[1], EdgePosition::LEFT));
        QCOMPARE(graph.getGraph().edgesOf(*root->getChildren()[1], EdgePosition::LEFT).size(), size_t(1));
        QVERIFY(graph.getGraph().edgesOf(*make("stranger", NodeType::IMAGE, 0, 0, 1, 1)).empty());
    }

    void connectsToTheFrame()
    {
        auto root = page(160, 180, {{"a", 20, 30, 100, 100}});
        QCOMPARE(built(root, true), (QStringList{"a:LEFT>page:LEFT=20", "a:RIGHT>page:RIGHT=40", "a:TOP>page:TOP=30",
                                                 "a:BOTTOM>page:BOTTOM=50", "page:LEFT>a:LEFT=20",
                                                 "page:RIGHT>a:RIGHT=40", "page:TOP>a:TOP=30",
                                                 "page:BOTTOM>a:BOTTOM=50"}));
        // Only free sides reach the frame: the inner sides of a grid are linked to each other.
        auto grid = page(216, 232, {{"a", 4, 10, 100, 100}, {"b", 112, 10, 100, 100}, {"c", 4, 122, 100, 100},
                                    {"d", 112, 122, 100, 100}});
        QStringList frame = built(grid, true).filter("page:");
        QCOMPARE(frame.size(), 16);
        QVERIFY(frame.contains("page:LEFT>c:LEFT=4") && frame.contains("page:BOTTOM>d:BOTTOM=10"));
        QVERIFY(!frame.join(' ').contains("a:RIGHT"));
        // Placeholders take no part; a page without areas has no links.
        auto empty = page(100, 100, {});
        LayoutGraph graph;
        graph.build(*empty, true);
        QVERIFY(graph.getGraph().edges().empty());
        QCOMPARE(graph.getGraph().getNodes().size(), size_t(2));
        auto withPlaceholder = page(300, 100, {{"a", 0, 0, 100, 100}});
        withPlaceholder->insert(make("free", NodeType::PLACEHOLDER, 110, 0, 100, 100));
        QCOMPARE(built(withPlaceholder, false), QStringList{});
    }

    void straightEdgesDropRotatedAreas_data()
    {
        QTest::addColumn<float>("rotation");
        QTest::addColumn<int>("count");
        QTest::newRow("1.0") << 1.0f << 2;
        QTest::newRow("-1.0") << -1.0f << 2;
        QTest::newRow("1.5") << 1.5f << 0;
        QTest::newRow("NaN") << float(NAN) << 0;
    }

    void straightEdgesDropRotatedAreas()
    {
        QFETCH(float, rotation);
        QFETCH(int, count);
        auto root = page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        root->getChildren()[1]->setRotation(rotation);
        LayoutGraph graph;
        graph.build(*root, false);
        QCOMPARE(int(graph.straightEdges().size()), count);
        QCOMPARE(graph.getGraph().edges().size(), size_t(2));
    }

    void keepsTheFirstValue()
    {
        auto root = page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        util::Graph graph;
        for (auto& child : root->getChildren())
            graph.addNode(*child);
        auto boxA = EdgesOfLayoutNode::of(*root->getChildren()[0]);
        auto boxB = EdgesOfLayoutNode::of(*root->getChildren()[1]);
        graph.connect(boxA->sideAt(EdgePosition::RIGHT), boxB->sideAt(EdgePosition::LEFT), 1.0f);
        graph.connect(boxA->sideAt(EdgePosition::RIGHT), boxB->sideAt(EdgePosition::LEFT), 2.0f);
        QCOMPARE(links(graph.edges()), (QStringList{"a:RIGHT>b:LEFT=1", "b:LEFT>a:RIGHT=1"}));
        // Re-adding a node starts its links afresh; links from unknown ids are dropped.
        graph.addNode(*root->getChildren()[0]);
        QCOMPARE(links(graph.edges()), (QStringList{"b:LEFT>a:RIGHT=1"}));
        auto stranger = make("s", NodeType::IMAGE, 0, 0, 1, 1);
        graph.addEdge(util::Graph::GraphEdge(EdgesOfLayoutNode::of(*stranger)->sideAt(EdgePosition::TOP),
                                             boxA->sideAt(EdgePosition::TOP), {}));
        QCOMPARE(graph.edges().size(), size_t(1));
        LayoutGraph layoutGraph;
        QCOMPARE(failureOf([&] {
                     layoutGraph.connect({boxA->sideAt(EdgePosition::RIGHT), boxB->sideAt(EdgePosition::LEFT)},
                                         Axis::HORIZONTAL);
                 }),
                 QString("no failure"));
    }
};

RK_REGISTER_TEST(TestLayoutGraph)
#include "TestLayoutGraph.moc"
