#include <QTest>

#include <QRegularExpression>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/connector/LayoutNodeConnector.h"
#include "layout/editing/connector/LayoutSupportChecker.h"
#include "layout/editing/edges/EdgeUtils.h"

using tessel::layout::composition::internal::LayoutNodeConnector;
using tessel::layout::composition::internal::LayoutNodeControllerAbstract;
using tessel::layout::composition::internal::WhitespaceDetection;
using tessel::layout::composition::internal::node::LayoutSupportChecker;
using tessel::layout::composition::internal::node::edges::EdgeOfLayoutNode;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tessel::layout::composition::internal::node::edges::BoxPtr;
using tessel::layout::composition::internal::node::edges::EdgesOfLayoutNode;
using tessel::layout::composition::internal::node::edges::EdgeUtils;
using tessel::layout::composition::internal::node::whitespace::Whitespace;
using tessel::layout::composition::internal::node::whitespace::WhitespacePtr;
using tesseltest::q;

namespace {

struct Area
{
    const char* id;
    float x, y, w, h;
};

// A hand-made page standing in for the editable model of one page.
class Page : public LayoutNodeControllerAbstract
{
public:
    Page(float w, float h, std::initializer_list<Area> areas, float hSpacing = 0, float vSpacing = 0,
         float padding = 0)
        : myRoot(std::make_shared<LayoutNode>("page", NodeType::LAYOUT, w, h, 0, 0, 0, 0.0f, std::nullopt, true)),
          myConfiguration(LayoutConfiguration::Builder(tessel::geometry::MeasurementUnit::MM, w, h, 300)
                              .setHorizontalSpacing(hSpacing)
                              .setVerticalSpacing(vSpacing)
                              .setPadding(padding)
                              .build())
    {
        for (const Area& a : areas)
            myRoot->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f,
                                                        std::nullopt, true));
    }

    LayoutNode& root() const override { return *myRoot; }
    const LayoutConfiguration& configuration() const override { return myConfiguration; }
    std::vector<LayoutNode*> nodes() const override { return myRoot->collect(false, true); }
    std::vector<EdgeOfLayoutNode> horizontalEdges() const override
    {
        return EdgeUtils::instance().sortAxes(EdgeUtils::instance().edgesOfAxis(boxes(), Axis::HORIZONTAL),
                                              Axis::VERTICAL);
    }
    std::vector<EdgeOfLayoutNode> verticalEdges() const override
    {
        return EdgeUtils::instance().sortAxes(EdgeUtils::instance().edgesOfAxis(boxes(), Axis::VERTICAL),
                                              Axis::HORIZONTAL);
    }

    std::vector<BoxPtr> boxes() const
    {
        std::vector<BoxPtr> result;
        for (LayoutNode* n : nodes())
            result.push_back(EdgesOfLayoutNode::of(*n));
        return result;
    }

    LayoutNode& child(size_t i) const { return *myRoot->getChildren()[i]; }

    // Connects in the order of the controller's update and returns every
    // strip once, as "id x y w h", in graph order.
    QStringList strips(LayoutNodeConnector& connector) const
    {
        const auto areas = boxes();
        for (LayoutNode* n : nodes())
            connector.getGraph().addNode(*n);
        connector.connect(areas, Axis::VERTICAL);
        connector.connect(areas, Axis::HORIZONTAL);
        connector.getGraph().addNode(*myRoot);
        for (auto p : {EdgePosition::LEFT, EdgePosition::RIGHT, EdgePosition::TOP, EdgePosition::BOTTOM})
            connector.connectToBorder(areas, p);
        QStringList texts;
        for (const auto& edge : connector.getGraph().edges()) {
            const auto& strip = std::get<std::shared_ptr<LayoutNode>>(edge.getValue());
            const QString text = QString("%1 %2 %3 %4 %5")
                                     .arg(q(strip->getId()))
                                     .arg(strip->getX())
                                     .arg(strip->getY())
                                     .arg(strip->getWidth())
                                     .arg(strip->getHeight());
            if (!texts.contains(text))
                texts << text;
        }
        texts.sort();
        return texts;
    }

private:
    LayoutNodePtr myRoot;
    LayoutConfiguration myConfiguration;
};

WhitespacePtr band(const char* id, Axis axis, float x, float y, float w, float h)
{
    return std::make_shared<Whitespace>(id, axis, w, h, x, y);
}

QString boxes(const std::vector<WhitespacePtr>& list)
{
    QStringList texts;
    for (const auto& b : list)
        texts << QString("%1 %2 %3 %4 %5").arg(q(b->getId())).arg(b->getX()).arg(b->getY()).arg(b->getWidth()).arg(b->getHeight());
    return texts.join(" | ");
}

} // namespace

class TestLayoutNodeConnector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void singleAreaGetsFourBorderStrips()
    {
        Page page(200, 300, {{"a", 50, 60, 100, 120}});
        LayoutNodeConnector connector(page);
        QCOMPARE(page.strips(connector), (QStringList{"whitespace_0LEFT 0 60 50 120", "whitespace_1RIGHT 150 60 50 120",
                                                      "whitespace_2TOP 50 0 100 60",
                                                      "whitespace_3BOTTOM 50 180 100 120"}));
        // Links run root to area and area to root.
        const auto links = connector.getGraph().edgesOf(page.root());
        QCOMPARE(links.size(), size_t(4));
        QCOMPARE(q(links[0].getTo().getAreaId()), QString("a"));
    }

    void gridWithSpacingAndPadding()
    {
        // A 2x2 grid with gaps of 8 across and 12 down, a margin of 10 and a page padding of 4.
        Page page(228, 232,
                  {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100}, {"c", 10, 122, 100, 100}, {"d", 118, 122, 100, 100}},
                  2, 3, 4);
        LayoutNodeConnector connector(page);
        QCOMPARE(page.strips(connector),
                 (QStringList{"whitespace_0 112 10 4 100", "whitespace_1 112 122 4 100",
                              "whitespace_10BOTTOM 10 225 100 3", "whitespace_11BOTTOM 118 225 100 3",
                              "whitespace_2 10 113 100 6", "whitespace_3 118 113 100 6", "whitespace_4LEFT 4 10 4 100",
                              "whitespace_5LEFT 4 122 4 100", "whitespace_6RIGHT 220 10 4 100",
                              "whitespace_7RIGHT 220 122 4 100", "whitespace_8TOP 10 4 100 3",
                              "whitespace_9TOP 118 4 100 3"}));
    }

    void narrowGapsGiveNegativeStrips()
    {
        Page page(210, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}}, 8, 8);
        LayoutNodeConnector connector(page);
        QVERIFY(page.strips(connector).contains("whitespace_0 108 0 -6 100"));
    }

    void areaInsideTheGapBlocksTheLink()
    {
        // Three columns whose middle one lies inside the gap of the outer two,
        // reaching below them: the outer pair's strip starts at its bottom.
        Page page(320, 150, {{"a", 0, 0, 100, 100}, {"b", 120, 20, 80, 100}, {"c", 220, 0, 100, 100}});
        LayoutNodeConnector connector(page);
        const QStringList strips = page.strips(connector);
        QVERIFY(strips.contains("whitespace_0 100 20 20 80"));
        QVERIFY(strips.contains("whitespace_1 200 20 20 80"));
        QVERIFY(!connector.getGraph().hasEdge(page.child(0), page.child(2), EdgePosition::RIGHT));
        // No counter value was spent on the blocked pair.
        QVERIFY(strips.filter(QRegularExpression("^whitespace_\\d ")).size() == 2);
    }

    void stripStartsBelowAnAreaAlreadyLinked()
    {
        // b sits right of a's top half, c right of a's bottom part: c's strip starts at b's bottom.
        Page page(300, 200, {{"a", 0, 0, 100, 200}, {"b", 110, 0, 100, 80}, {"c", 110, 90, 100, 110}});
        LayoutNodeConnector connector(page);
        const QStringList strips = page.strips(connector);
        QVERIFY(strips.contains("whitespace_0 100 0 10 80"));
        QVERIFY(strips.contains("whitespace_1 100 90 10 110"));
    }

    void mergesFreeBoxes()
    {
        Page page(400, 400, {{"a", 0, 0, 40, 30}}, 2, 3);
        LayoutNodeConnector connector(page);
        const auto& detection = connector.getWhitespaceDetection();
        QVERIFY(detection.calculateMaxBoxes({}).empty());
        // Of two overlapping boxes the larger survives whole; equal areas keep input order.
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("s", Axis::VERTICAL, 0, 0, 10, 10),
                                                    band("l", Axis::VERTICAL, 5, 5, 20, 20)})),
                 QString("l 5 5 20 20"));
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("first", Axis::HORIZONTAL, 0, 0, 10, 10),
                                                    band("second", Axis::VERTICAL, 5, 5, 10, 10)})),
                 QString("first 0 0 10 10"));
        // Horizontal tolerance: max(0.5 * 40, 2) = 20; two bands at about the same height merge across their gap.
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("h1", Axis::HORIZONTAL, 0, 100, 50, 10),
                                                    band("h2", Axis::HORIZONTAL, 200, 105, 40, 10)})),
                 QString("h2 0 105 240 10"));
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("h1", Axis::HORIZONTAL, 0, 100, 50, 10),
                                                    band("h2", Axis::HORIZONTAL, 200, 120, 40, 10)})),
                 QString("h1 0 100 50 10 | h2 200 120 40 10"));
        // Vertical tolerance: max(0.5 * 30, 3) = 15, compared with less-or-equal.
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("v1", Axis::VERTICAL, 100, 0, 10, 50),
                                                    band("v2", Axis::VERTICAL, 105, 200, 20, 40)})),
                 QString("v1 105 0 20 240"));
        // A horizontal and a vertical band never merge.
        QCOMPARE(boxes(detection.calculateMaxBoxes({band("h", Axis::HORIZONTAL, 0, 100, 50, 10),
                                                    band("v", Axis::VERTICAL, 60, 100, 10, 10)})),
                 QString("h 0 100 50 10 | v 60 100 10 10"));
        QVERIFY(WhitespaceDetection::isMergeable(*band("m", Axis::VERTICAL, 0, 0, 10, 10),
                                                 *band("b", Axis::VERTICAL, 5, 50, 10, 10), 0, 5));
        QVERIFY(!WhitespaceDetection::isMergeable(*band("m", Axis::HORIZONTAL, 0, 0, 10, 10),
                                                  *band("b", Axis::HORIZONTAL, 50, 5, 10, 10), 5, 0));
    }

    void supportCheck_data()
    {
        QTest::addColumn<float>("gap");
        QTest::addColumn<float>("rotation");
        QTest::addColumn<QString>("supported");
        QTest::newRow("gap equals spacing") << 8.0f << 0.0f << "ab";
        QTest::newRow("gap beyond spacing") << 9.0f << 0.0f << "";
        QTest::newRow("rotated by 1") << 8.0f << 1.0f << "ab";
        QTest::newRow("rotated by -1") << 8.0f << -1.0f << "ab";
        QTest::newRow("rotated by 1.5") << 8.0f << 1.5f << "b";
        QTest::newRow("rotation not a number") << 8.0f << float(NAN) << "b";
    }

    void supportCheck()
    {
        QFETCH(float, gap);
        QFETCH(float, rotation);
        QFETCH(QString, supported);
        // Side by side with a horizontal spacing of 8 and a different vertical spacing.
        Page page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 100 + gap, 0, 100, 100}}, 8, 20);
        page.child(0).setRotation(rotation);
        LayoutSupportChecker().check(page);
        QString actual;
        for (size_t i = 0; i < 2; ++i)
            if (page.child(i).hasTesselSupport())
                actual += q(page.child(i).getId());
        QCOMPARE(actual, supported);
    }

    void supportUsesTheSpacingOfTheGap()
    {
        // A column of two photos 12 apart with vertical spacing 12 and horizontal spacing 8.
        Page column(100, 212, {{"a", 0, 0, 100, 100}, {"b", 0, 112, 100, 100}}, 8, 12);
        LayoutSupportChecker().check(column);
        QVERIFY(column.child(0).hasTesselSupport() && column.child(1).hasTesselSupport());
        // The 2x2 grid with gaps 8 and 12.
        Page grid(208, 212, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}},
                  8, 12);
        LayoutSupportChecker().check(grid);
        for (size_t i = 0; i < 4; ++i)
            QVERIFY(grid.child(i).hasTesselSupport());
        // A single area is unsupported; once cleared, the flag stays cleared.
        Page single(200, 200, {{"a", 0, 0, 100, 100}}, 8, 8);
        LayoutSupportChecker().check(single);
        QVERIFY(!single.child(0).hasTesselSupport());
        Page rotated(300, 100, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}}, 8, 8);
        rotated.child(0).setRotation(5);
        LayoutSupportChecker().check(rotated);
        rotated.child(0).setRotation(0);
        LayoutSupportChecker().check(rotated);
        QVERIFY(!rotated.child(0).hasTesselSupport());
        QCOMPARE(tesseltest::failureOf([&] {
                     tessel::layout::composition::internal::util::Graph graph;
                     auto sides = grid.verticalEdges();
                     sides.push_back(grid.horizontalEdges().front());
                     LayoutSupportChecker::connectBySpacing(sides, graph, grid.configuration(), Axis::VERTICAL);
                 }),
                 QString("InvalidArgument: the distance can only be calculated for elements on the same axis"));
    }
};

RK_REGISTER_TEST(TestLayoutNodeConnector)
#include "TestLayoutNodeConnector.moc"
