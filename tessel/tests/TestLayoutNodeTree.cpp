#include <QTest>

#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/data/TextItem.h"
#include "layout/composition/node/LayoutNodeMapper.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::node;
using namespace tesseltest;

namespace {
LayoutNodePtr area(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}
} // namespace

class TestLayoutNodeTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void treeOperations()
    {
        auto root = area("page", NodeType::LAYOUT, 0, 0, 100, 100);
        auto a = area("a", NodeType::IMAGE, 10, 0, 20, 50);
        root->insert(a);
        QCOMPARE(failureOf([&] { root->insert(a); }),
                 QString("InvalidState: Can't insert node because it already has a parent."));
        auto stranger = area("s", NodeType::TEXT, 0, 0, 1, 1);
        QCOMPARE(failureOf([&] { root->remove(*stranger); }),
                 QString("InvalidState: Can't remove node because this is not the parent."));
        QCOMPARE(a->coordinateOf(data::EdgePosition::RIGHT), 30.0f);
        auto b = area("b", NodeType::IMAGE, 30, 0, 20, 50);
        QVERIFY(!a->intersects(*b) && !a->overlapsOnAxis(*b, data::Axis::HORIZONTAL));
        QVERIFY(a->overlapsOnAxis(*b, data::Axis::VERTICAL));
        root->insert(b);
        QVERIFY(root->findById(std::string("b")) == b.get());
        QVERIFY(!root->findById(std::string("page")));
        QCOMPARE(root->collect(true, true).size(), size_t(2));
        QCOMPARE(a->collect(true, true).size(), size_t(1));
        QCOMPARE(failureOf([] { area("bad", NodeType::IMAGE, 0, 0, -1, 5); }).left(16), QString("InvalidArgument:"));
        QVERIFY(q(a->toString()).endsWith("rotation=0.0, hasTesselSupport: true, constraintsComplied=true)"));
        QVERIFY(a->equals(*area("a", NodeType::IMAGE, 10, 0, 20, 50)));
        QCOMPARE(a->hashCode(), area("a", NodeType::IMAGE, 10, 0, 20, 50)->hashCode());
    }

    void resizing()
    {
        auto parent = area("p", NodeType::LAYOUT, 0, 0, 100, 100);
        auto child = area("c", NodeType::IMAGE, 0, 0, 100, 50);
        parent->insert(child);
        parent->resizeHeight(200);
        QCOMPARE(child->getHeight(), 75.0f);
        auto group = area("g", NodeType::GROUP, 0, 0, 100, 120);
        auto image = area("i", NodeType::IMAGE, 0, 0, 100, 100);
        auto caption = area("t", NodeType::IMAGE_CAPTION, 0, 100, 100, 20);
        group->insert(image);
        group->insert(caption);
        group->resizeHeight(150);
        QCOMPARE(image->getHeight(), 130.0f);
        QCOMPARE(caption->getY(), 130.0f);
        QVERIFY(LayoutNode::positionOf(*image, *caption) == data::ImageCaptionPosition::BELOW);
    }

    void mapping()
    {
        layouttest::PageOptions o;
        o.spacing = 0.0f;
        auto description = layouttest::page(layouttest::randomPhotos(3, 4), o);
        auto items = bric::BricItemCreator::createItems(description);
        bric::BlockRecursiveImageComposition composition(
            description.getConfiguration().toBricConfiguration(description.getInnerSize()));
        auto result = composition.compute(items);
        auto page = LayoutNodeMapper().map(description.getConfiguration(), result);
        QVERIFY(page->getType() == NodeType::LAYOUT);
        QCOMPARE(q(page->getId()), QString("page"));
        QCOMPARE(page->getChildren().size(), size_t(3));
        for (const auto& child : page->getChildren()) {
            QVERIFY(child->getType() == NodeType::IMAGE && child->getMediaId());
            // areas not at the far page edge close the seam by one unit
            auto* leaf = bric::filterValidLeafs(*result.getRoot())[static_cast<size_t>(&child - &page->getChildren()[0])];
            const bool atRight = std::fabs(leaf->x + leaf->width - o.width) <= 1.0f;
            QCOMPARE(child->getWidth(), atRight ? leaf->width : leaf->width + 1.0f);
        }
        bric::BricResult inner(0.0f, result.getRoot()->children.empty() ? result.getRoot() : result.getRoot()->children[0],
                               true, 0);
        if (!result.getRoot()->children.empty())
            QCOMPARE(failureOf([&] { LayoutNodeMapper().map(description.getConfiguration(), inner); }),
                     QString("InvalidState: Can't map non-root BricNode to a Layout entity."));
        QVERIFY(toNodeType(nullptr) == NodeType::UNKNOWN);
        item::TextItem text(data::LayoutItemId("t"));
        QVERIFY(toNodeType(&text) == NodeType::TEXT);
    }
};

RK_REGISTER_TEST(TestLayoutNodeTree)
#include "TestLayoutNodeTree.moc"
