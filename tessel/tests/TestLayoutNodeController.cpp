#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/controller/LayoutNodeController.h"
#include "layout/editing/svg/SVGMask.h"

using tessel::geometry::MeasurementUnit;
using tessel::geometry::Rect;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::q;
namespace svg = tessel::layout::composition::svg;

namespace {

LayoutNodePtr make(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

LayoutDescription description(float w, float h, float hSpacing, float vSpacing, float padding)
{
    return LayoutDescription(LayoutItems::Builder().build(),
                             LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300)
                                 .setHorizontalSpacing(hSpacing)
                                 .setVerticalSpacing(vSpacing)
                                 .setPadding(padding)
                                 .build());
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

QStringList texts(const std::vector<tessel::layout::composition::internal::node::whitespace::WhitespacePtr>& boxes)
{
    QStringList result;
    for (const auto& b : boxes)
        result << QString("%1 %2 %3 %4 %5").arg(q(b->getId())).arg(b->getX()).arg(b->getY()).arg(b->getWidth()).arg(b->getHeight());
    return result;
}

// A photo with its caption below, grouped, and a tall photo beside them.
LayoutNodePtr captionedPage()
{
    auto root = make("page", NodeType::LAYOUT, 0, 0, 300, 200);
    auto group = make("g", NodeType::GROUP, 0, 0, 100, 120);
    group->insert(make("photo", NodeType::IMAGE, 0, 0, 100, 100));
    group->insert(make("caption", NodeType::IMAGE_CAPTION, 0, 100, 100, 20));
    root->insert(group);
    root->insert(make("tall", NodeType::IMAGE, 100, 0, 100, 200));
    return root;
}

} // namespace

class TestLayoutNodeController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filledPagesOfferNoFreeSpace_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("layout");
        QTest::newRow("grid 8 and 12") << 228.0f << "grid";
        QTest::newRow("two-page spread") << 400.0f << "spread";
    }

    void filledPagesOfferNoFreeSpace()
    {
        QFETCH(float, width);
        QFETCH(QString, layout);
        LayoutNodePtr root;
        if (layout == "grid")
            root = page(width, 232, {{"a", 10, 10, 100, 100}, {"b", 118, 10, 100, 100}, {"c", 10, 122, 100, 100},
                                     {"d", 118, 122, 100, 100}});
        else
            root = page(width, 200, {{"left", 10, 10, 170, 180}, {"right", 220, 10, 170, 180}});
        LayoutNodeController controller(root, layout == "grid" ? description(width, 232, 8, 12, 10)
                                                                : description(width, 200, 40, 40, 10));
        QVERIFY(controller.placeholders().empty());
        controller.refreshPlaceholders();
        QCOMPARE(root->getChildren().size(), layout == "grid" ? size_t(4) : size_t(2));
        for (auto* n : controller.nodes())
            QVERIFY2(n->hasTesselSupport(), n->getId().c_str());
    }

    void captionedPhotosLeaveFreeBoxes()
    {
        auto root = captionedPage();
        LayoutNodeController controller(root, description(300, 200, 0, 0, 0));
        // Groups stay whole among the area nodes; the minimum size comes from the caption and 5 % of the page.
        QCOMPARE(controller.nodes().size(), size_t(2));
        QCOMPARE(controller.getMinimumAreaWidth(), 15.0f);
        QCOMPARE(controller.getMinimumAreaHeight(), 10.0f);
        QCOMPARE(texts(controller.placeholders()),
                 (QStringList{"whitespace_2RIGHT 200 0 100 200", "whitespace_5BOTTOM 0 120 100 80"}));
        QVERIFY(controller.contentBounds() == Rect(0, 0, 200, 200));
        controller.refreshPlaceholders();
        controller.refreshPlaceholders();
        QCOMPARE(root->getChildren().size(), size_t(4));
        QVERIFY(root->getChildren()[2]->getType() == NodeType::PLACEHOLDER);
        QVERIFY(controller.contentBounds() == Rect(0, 0, 300, 200));
        // Placeholders are not linked, so the next free boxes are the same.
        QCOMPARE(texts(controller.placeholders()).size(), 2);
        // A higher minimum size filters them.
        controller.setMinimumAreaHeight(150);
        QCOMPARE(texts(controller.placeholders()), QStringList{"whitespace_2RIGHT 200 0 100 200"});
    }

    void minimumSizeAndEmptyPages()
    {
        LayoutNodeController thin(page(1000, 500, {{"a", 0, 0, 30, 500}, {"b", 30, 0, 970, 500}}),
                                  description(1000, 500, 0, 0, 0));
        QCOMPARE(thin.getMinimumAreaWidth(), 30.0f);
        QCOMPARE(thin.getMinimumAreaHeight(), 25.0f);
        auto root = page(400, 300, {});
        LayoutNodeController empty(root, description(400, 300, 0, 0, 0));
        QCOMPARE(empty.nodes().size(), size_t(1));
        QCOMPARE(empty.getMinimumAreaWidth(), 20.0f);
        QVERIFY(empty.getConnector().getGraph().edges().empty());
        QVERIFY(empty.placeholders().empty());
    }

    void configurationChangesWaitForUpdate()
    {
        auto root = page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        LayoutNodeController controller(root, description(300, 100, 10, 10, 0));
        QVERIFY(root->getChildren()[0]->hasTesselSupport());
        controller.updateConfiguration([](LayoutConfiguration::Builder& b) { b.setHorizontalSpacing(4); });
        QCOMPARE(controller.configuration().getHorizontalSpacing(), 4.0f);
        QCOMPARE(controller.configuration().getVerticalSpacing(), 10.0f);
        QCOMPARE(controller.configuration().getCanvas().getWidth(), 300.0f);
        // Derived data describes the last update until the next one.
        QVERIFY(root->getChildren()[0]->hasTesselSupport());
        controller.update();
        QVERIFY(!root->getChildren()[0]->hasTesselSupport());
        QVERIFY(controller.getDescription().getModifier().empty());
    }

    void updatingAnArea()
    {
        auto root = captionedPage();
        LayoutNodeController controller(root, description(300, 200, 0, 0, 0));
        const auto before = controller.layoutAreasById();
        QCOMPARE(before.size(), size_t(2));
        QCOMPARE(tesseltest::failureOf([&] { controller.updateArea("missing", 0, 0, 0, 1, 1, 0); }),
                 QString("InvalidArgument: Required value was null."));
        LayoutNodeController plain(page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}}),
                                   description(300, 100, 10, 10, 0));
        const auto plainBefore = plain.layoutAreasById();
        QVERIFY(plain.leafChanges(plainBefore).empty());
        plain.root().getChildren()[0]->setWidth(90);
        QCOMPARE(plain.leafChanges(plainBefore).size(), size_t(1));
        // The tall photo gets narrower: it changes and the free space beside it grows.
        const auto events = controller.updateArea("tall", 3, 100, 0, 80, 200, 0);
        QStringList texts;
        for (const auto& e : events)
            texts << q(tessel::layout::composition::data::toString(e.getState()) + " " + e.getTo()->id());
        QVERIFY(texts.contains("CHANGED tall"));
        QVERIFY(texts.filter("ADDED whitespace_").size() == 2);
        QCOMPARE(root->getChildren()[1]->getWidth(), 80.0f);
        QCOMPARE(root->getChildren()[1]->getZIndex(), 3);
        QCOMPARE(controller.getEdgesOfLayoutNode()[1]->getRight().coordinate(), 180.0f);
        // A placeholder can be updated too; the refresh replaces it without harm.
        const std::string free = controller.nodes().back()->getId();
        QVERIFY(controller.nodes().back()->getType() == NodeType::PLACEHOLDER);
        controller.updateArea(free, 0, 250, 10, 20, 20, 0);
        QCOMPARE(controller.nodes().size(), size_t(4));
    }

    void maskTransformationsAreTakenOutWhileMeasuring()
    {
        // A skewed photo enlarged by its mask: the sides are those of the plain rectangle.
        auto root = page(300, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
        auto& skewed = *root->getChildren()[1];
        svg::AreaTransformation room({std::make_shared<svg::AreaTranslate>(-5, 0),
                                      std::make_shared<svg::AreaAdjustSize>(10, 0)});
        room.apply(skewed);
        skewed.setMask(std::make_shared<svg::SVGMask>(std::vector<svg::SVGElementPtr>{},
                                                      std::make_shared<tessel::SVGMaskType::SkewedEdges>(0, 3, 0, 3),
                                                      room, 110, 100));
        LayoutNodeController controller(root, description(300, 100, 10, 10, 0));
        QCOMPARE(skewed.getX(), 105.0f);
        QVERIFY(skewed.isTransformationsApplied());
        QCOMPARE(controller.getEdgesOfLayoutNode()[1]->getLeft().coordinate(), 110.0f);
        const auto links = controller.getConnector().getGraph().edgesOf(*root->getChildren()[0],
                                                                        tessel::layout::composition::data::EdgePosition::RIGHT);
        QCOMPARE(links.size(), size_t(1));
        QCOMPARE(links[0].getDistance(), 10.0f);
    }
};

RK_REGISTER_TEST(TestLayoutNodeController)
#include "TestLayoutNodeController.moc"
