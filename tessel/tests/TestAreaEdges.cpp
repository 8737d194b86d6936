#include <QTest>

#include <set>
#include <thread>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/edges/EdgeUtils.h"
#include "layout/editing/util/DisjointSet.h"
#include "layout/editing/util/IdGenerator.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::internal::node::edges;
using namespace tessel::layout::composition::internal::util;
using data::Axis;
using data::EdgePosition;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

node::LayoutNodePtr area(const std::string& id, float x, float y, float w, float h)
{
    return std::make_shared<node::LayoutNode>(id, node::NodeType::IMAGE, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

QString ids(const std::vector<EdgeOfLayoutNode>& sides)
{
    QStringList texts;
    for (const auto& side : sides)
        texts << q(side.getAreaId() + ":" + data::toString(side.getPosition()));
    return texts.join(' ');
}

} // namespace

class TestAreaEdges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxesShareTheirCorners()
    {
        auto a = area("a", 10, 20, 100, 50);
        BoxPtr box = EdgesOfLayoutNode::of(*a);
        QVERIFY(box->getLeft().axis() == Axis::VERTICAL);
        QVERIFY(box->getTop().axis() == Axis::HORIZONTAL);
        QCOMPARE(box->getRight().coordinate(), 110.0f);
        QCOMPARE(box->getBottom().coordinate(), 70.0f);
        QCOMPARE(q(box->getTop().toString()),
                 QString("Edge(start=MutablePointF(x: 10.0, y: 20.0), end=MutablePointF(x: 110.0, y: 20.0), position=TOP)"));
        // Moving the ends of the vertical sides moves the horizontal ones.
        box->resize(Axis::VERTICAL, {5, 5});
        QCOMPARE(a->getY(), 25.0f);
        QCOMPARE(a->getHeight(), 50.0f);
        QCOMPARE(box->getTop().coordinate(), 25.0f);
        QCOMPARE(box->getBottom().coordinate(), 75.0f);
        box->resize(Axis::VERTICAL, {0, 10});
        QCOMPARE(a->getY(), 25.0f);
        QCOMPARE(a->getHeight(), 60.0f);
        QCOMPARE(box->getBottom().coordinate(), 85.0f);
        QVERIFY(box->getTop().startPoint() == box->getLeft().startPoint());
        QVERIFY(box->getTop().endPoint() == box->getRight().startPoint());
        box->resize(Axis::HORIZONTAL, {-10, 20});
        QCOMPARE(a->getX(), 0.0f);
        QCOMPARE(a->getWidth(), 130.0f);
        QCOMPARE(box->getLeft().coordinate(), 0.0f);
        QCOMPARE(box->getRight().coordinate(), 130.0f);
    }

    void resizeCarriesChildren()
    {
        auto group = std::make_shared<node::LayoutNode>("g", node::NodeType::GROUP, 100, 120, 0, 0, 0, 0.0f,
                                                        std::nullopt, true);
        auto image = area("i", 0, 0, 100, 100);
        auto caption = std::make_shared<node::LayoutNode>("c", node::NodeType::IMAGE_CAPTION, 100, 20, 0, 100, 0, 0.0f,
                                                          std::nullopt, true);
        group->insert(image);
        group->insert(caption);
        EdgesOfLayoutNode::of(*group)->resize(Axis::VERTICAL, {10, 30});
        QCOMPARE(group->getY(), 10.0f);
        QCOMPARE(group->getHeight(), 140.0f);
        QCOMPARE(image->getHeight(), 120.0f);
        QCOMPARE(caption->getY(), 130.0f);
    }

    void sidesCompareByGeometryAndId()
    {
        auto a = area("a", 0, 0, 10, 10);
        auto twin = area("a", 0, 0, 10, 10);
        const EdgeOfLayoutNode left = EdgesOfLayoutNode::of(*a)->sideAt(EdgePosition::LEFT);
        const EdgeOfLayoutNode twinLeft = EdgesOfLayoutNode::of(*twin)->sideAt(EdgePosition::LEFT);
        QVERIFY(left == twinLeft);
        QCOMPARE(left.hashCode(), twinLeft.hashCode());
        QVERIFY(left != EdgesOfLayoutNode::of(*area("b", 0, 0, 10, 10))->sideAt(EdgePosition::LEFT));
        QVERIFY(left != EdgesOfLayoutNode::of(*a)->sideAt(EdgePosition::RIGHT));
        QVERIFY(q(left.toString()).startsWith("EdgeOfBox(position: LEFT, edge: Edge(start=MutablePointF(x: 0.0, y: 0.0)"));
        QVERIFY(q(left.toString()).endsWith(", areaId: a)"));
        // Coordinates come from the node at call time.
        a->setX(4);
        QCOMPARE(left.xCoordinate(), 4.0f);
        QCOMPARE(failureOf([&] { left.yCoordinate(); }), QString("InvalidState: wrong edge position for axis"));
        const auto top = EdgesOfLayoutNode::of(*a)->sideAt(EdgePosition::BOTTOM);
        QCOMPARE(top.yCoordinate(), 10.0f);
        QCOMPARE(failureOf([&] { top.xCoordinate(); }), QString("InvalidState: wrong edge position for axis"));
        // The box is a snapshot: the edge stayed where the node was.
        QCOMPARE(left.edge().coordinate(), 0.0f);
        auto flat = area("flat", 0, 0, 10, 0);
        auto flatBox = EdgesOfLayoutNode::of(*flat);
        QVERIFY(EdgeUtils::instance().edgesOfAxis({flatBox}, Axis::VERTICAL).empty());
        QCOMPARE(ids(EdgeUtils::instance().edgesOfAxis({flatBox}, Axis::HORIZONTAL)),
                 QString("flat:LEFT flat:RIGHT flat:TOP flat:BOTTOM"));
    }

    void sortsSides()
    {
        // A 2x2 grid with a horizontal gap of 8 and a vertical gap of 12.
        std::vector<node::LayoutNodePtr> nodes = {area("d", 108, 112, 100, 100), area("a", 0, 0, 100, 100),
                                                  area("c", 0, 112, 100, 100), area("b", 108, 0, 100, 100)};
        std::vector<BoxPtr> boxes;
        for (auto& n : nodes)
            boxes.push_back(EdgesOfLayoutNode::of(*n));
        const auto& utils = EdgeUtils::instance();
        const auto vertical = utils.edgesOfAxis(boxes, Axis::VERTICAL);
        QCOMPARE(ids(vertical), QString("d:LEFT d:RIGHT a:LEFT a:RIGHT c:LEFT c:RIGHT b:LEFT b:RIGHT"));
        QCOMPARE(ids(utils.sortAxes(vertical, Axis::HORIZONTAL)),
                 QString("a:LEFT c:LEFT a:RIGHT c:RIGHT b:LEFT d:LEFT b:RIGHT d:RIGHT"));
        QCOMPARE(ids(utils.sortAxes(utils.edgesOfAxis(boxes, Axis::HORIZONTAL), Axis::VERTICAL)),
                 QString("a:TOP b:TOP a:BOTTOM b:BOTTOM c:TOP d:TOP c:BOTTOM d:BOTTOM"));
        // Total order: -0.0 before 0.0, NaN last.
        auto nan = area("nan", NAN, NAN, 1, 1);
        auto negZero = area("neg", -0.0f, -0.0f, 1, 1);
        auto zero = area("zero", 0, 0, 1, 1);
        std::vector<BoxPtr> odd = {EdgesOfLayoutNode::of(*nan), EdgesOfLayoutNode::of(*zero), EdgesOfLayoutNode::of(*negZero)};
        std::vector<EdgeOfLayoutNode> lefts;
        for (auto& box : odd)
            lefts.push_back(box->sideAt(EdgePosition::LEFT));
        QCOMPARE(ids(utils.sortAxes(lefts, Axis::HORIZONTAL)), QString("neg:LEFT zero:LEFT nan:LEFT"));
    }

    void unionFind()
    {
        DisjointSet set(5);
        set.unite(3, 4);
        set.unite(0, 4);
        QCOMPARE(set.groups(), (std::vector<std::vector<int32_t>>{{0, 3, 4}, {1}, {2}}));
        QCOMPARE(set.find(0), 4);
        QCOMPARE(set.find(3), 4);
        set.unite(3, 3);
        set.unite(0, 3);
        QCOMPARE(set.groups().size(), size_t(3));
        QVERIFY(DisjointSet(0).groups().empty());
        QCOMPARE(failureOf([] { DisjointSet(-1); }), QString("InvalidArgument"));
        QVERIFY(failureOf([&] { set.find(5); }).startsWith("IndexOutOfRange"));
        QVERIFY(failureOf([&] { set.unite(1, -1); }).startsWith("IndexOutOfRange"));
        // A long chain compresses without deep recursion.
        DisjointSet chain(200000);
        for (int32_t i = 1; i < 200000; ++i)
            chain.unite(i - 1, i);
        QCOMPARE(chain.groups().size(), size_t(1));
    }

    void identifiersAreUniqueInABurst()
    {
        auto& generator = IdGenerator::instance();
        const std::string first = generator.generate("layout");
        QCOMPARE(first.size(), size_t(11));
        QVERIFY(q(first).startsWith("layout"));
        for (char c : first.substr(6))
            QVERIFY(std::isalnum(static_cast<unsigned char>(c)));
        QCOMPARE(generator.generate("").size(), size_t(5));
        // A book makes its spread and page ids in one burst, from several threads at times.
        std::set<std::string> seen;
        std::mutex seenMutex;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 2000; ++i) {
                    const std::string id = generator.generate("page");
                    std::lock_guard<std::mutex> lock(seenMutex);
                    seen.insert(id);
                }
            });
        for (auto& thread : threads)
            thread.join();
        QCOMPARE(seen.size(), size_t(8000));
    }
};

RK_REGISTER_TEST(TestAreaEdges)
#include "TestAreaEdges.moc"
