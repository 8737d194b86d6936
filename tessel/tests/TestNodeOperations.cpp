#include <QTest>

#include <map>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/node/LayoutNode.h"

using namespace tessel::layout::composition;
using namespace tesseltest;

namespace {

// Builds an unnamed node of either tree; the label keeps it recognisable.
template <typename N>
std::shared_ptr<N> makeNode(const std::string& label, std::map<const N*, std::string>& labels);

template <>
std::shared_ptr<bric::BricNode> makeNode(const std::string& label,
                                         std::map<const bric::BricNode*, std::string>& labels)
{
    auto n = std::make_shared<bric::BricNode>();
    n->width = 10.0f;
    n->height = 10.0f;
    labels[n.get()] = label;
    return n;
}

template <>
std::shared_ptr<node::LayoutNode> makeNode(const std::string& label,
                                           std::map<const node::LayoutNode*, std::string>& labels)
{
    // Every node is the same apart from its identity, so equal siblings must
    // still be told apart.
    auto n = std::make_shared<node::LayoutNode>("n", node::NodeType::IMAGE, 10.0f, 10.0f, 0.0f, 0.0f, 0, 0.0f,
                                                std::nullopt, true);
    labels[n.get()] = label;
    return n;
}

// root ── a ── (c, d)
//      ├─ b
//      └─ e      (a third child, outside every left/right walk)
template <typename N>
struct Fixture
{
    std::map<const N*, std::string> labels;
    std::shared_ptr<N> root = makeNode<N>("root", labels), a = makeNode<N>("a", labels),
                       b = makeNode<N>("b", labels), c = makeNode<N>("c", labels), d = makeNode<N>("d", labels),
                       e = makeNode<N>("e", labels);
    Fixture()
    {
        tree::insert(*a, c);
        tree::insert(*a, d);
        tree::insert(*root, a);
        tree::insert(*root, b);
        tree::insert(*root, e);
    }
    QString names(const std::vector<N*>& nodes) const
    {
        QStringList out;
        for (const N* n : nodes)
            out << QString::fromStdString(labels.at(n));
        return out.join(' ');
    }
};

template <typename N>
void checkWalks()
{
    Fixture<N> f;
    std::vector<N*> lazy;
    for (N* n : tree::preOrderSequence(*f.root))
        lazy.push_back(n);
    QCOMPARE(f.names(lazy), QString("root a c d b"));

    std::vector<N*> eager;
    tree::forEachPreOrder(*f.root, [&](N& n) { eager.push_back(&n); });
    QCOMPARE(f.names(eager), f.names(lazy));

    std::vector<N*> upwards;
    tree::forSelfAndAncestors(*f.d, [&](N& n) { upwards.push_back(&n); });
    QCOMPARE(f.names(upwards), QString("d a root"));

    std::unordered_map<const N*, int32_t> index;
    index[f.e.get()] = 0; // numbering continues after what the index holds
    tree::indexLeaves(*f.root, index);
    QCOMPARE(index.at(f.c.get()), 1);
    QCOMPARE(index.at(f.d.get()), 2);
    QCOMPARE(index.at(f.b.get()), 3);

    QVERIFY(!tree::isBinaryTree(*f.root));
    QVERIFY(tree::isBinaryTree(*f.a));
    QCOMPARE(tree::depth(*f.d), 2);
    QVERIFY(tree::isLeftChild(*f.c) && !tree::isLeftChild(*f.d) && !tree::isLeftChild(*f.root));
    QVERIFY(&tree::requireSibling(*f.d) == f.c.get());
    QVERIFY(&tree::requireSibling(*f.b) == f.a.get());
    QVERIFY(&tree::requireRightChild(*f.root) == f.b.get());
}

template <typename N>
void checkChanges()
{
    Fixture<N> f;
    QCOMPARE(failureOf([&] { tree::requireSibling(*f.root); }), QString("InvalidState: Node should contained a sibling"));
    QCOMPARE(failureOf([&] { tree::requireLeftChild(*f.b); }), QString("InvalidState: Node should have a left child"));
    QCOMPARE(failureOf([&] { tree::insert(*f.root, f.a); }),
             QString("InvalidState: Can't insert node because it already has a parent."));

    // d claims a as parent but is no longer among its children.
    auto& children = nodeChildrenForUpdate(*f.a);
    children.pop_back();
    QCOMPARE(failureOf([&] { tree::replaceChild(*f.a, *f.d, makeNode<N>("x", f.labels)); }),
             QString("InvalidState: Can't replace node because node is not a child."));
    QVERIFY(nodeParent(*f.d) == f.a.get()); // a failing operation changes nothing
    children.push_back(f.d);

    // The replacement keeps its place in its former parent's list.
    tree::replaceChild(*f.a, *f.d, f.e);
    QVERIFY(nodeParent(*f.e) == f.a.get() && !nodeParent(*f.d));
    QCOMPARE(nodeChildren(*f.root).size(), size_t(3));
    QVERIFY(nodeChildren(*f.a)[1] == f.e);

    // Equal siblings: the one given goes, not the first equal one.
    tree::remove(*f.a, *f.e);
    QCOMPARE(nodeChildren(*f.a).size(), size_t(1));
    QVERIFY(nodeChildren(*f.a)[0] == f.c);
    QVERIFY(!nodeParent(*f.e));
    QCOMPARE(failureOf([&] { tree::remove(*f.a, *f.e); }),
             QString("InvalidState: Can't remove node because this is not the parent."));
}

} // namespace

// The tree operations shared by the composition tree and the editing tree.
class TestNodeOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walks_data() { trees(); }
    void walks()
    {
        QFETCH(bool, composition);
        composition ? checkWalks<bric::BricNode>() : checkWalks<node::LayoutNode>();
    }

    void changes_data() { trees(); }
    void changes()
    {
        QFETCH(bool, composition);
        composition ? checkChanges<bric::BricNode>() : checkChanges<node::LayoutNode>();
    }

private:
    static void trees()
    {
        QTest::addColumn<bool>("composition");
        QTest::newRow("composition tree") << true;
        QTest::newRow("editing tree") << false;
    }
};

RK_REGISTER_TEST(TestNodeOperations)
#include "TestNodeOperations.moc"
