#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/decoration/LayoutDecorator.h"
#include "layout/editing/nodedecoration/LayoutNodeDecorator.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::LayoutNodeDecorator;
using tessel::layout::composition::node::LayoutDecorator;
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

LayoutNodePtr page(float w, float h, std::initializer_list<Area> areas)
{
    auto root = std::make_shared<LayoutNode>("page", NodeType::LAYOUT, w, h, 0, 0, 0, 0.0f, std::nullopt, true);
    for (const Area& a : areas)
        root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt, true));
    return root;
}

LayoutDescription description(float w, float h, float hSpacing, float vSpacing, int64_t seed)
{
    return LayoutDescription(LayoutItems::Builder().build(), LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300)
                                                                 .setHorizontalSpacing(hSpacing)
                                                                 .setVerticalSpacing(vSpacing)
                                                                 .setSeed(seed)
                                                                 .build());
}

QString maskType(const LayoutNode& n)
{
    return n.getMask() ? q(n.getMask()->getMaskType()->toSVGTagString()) : QString("none");
}

} // namespace

class TestLayoutDecorator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundCornersOnPicturesOnly()
    {
        auto root = page(300, 200, {{"a", 0, 0, 100, 100}});
        auto group = std::make_shared<LayoutNode>("g", NodeType::GROUP, 100, 120, 110, 0, 0, 0.0f, std::nullopt, true);
        group->insert(std::make_shared<LayoutNode>("photo", NodeType::IMAGE, 100, 100, 110, 0, 0, 0.0f, std::nullopt, true));
        group->insert(std::make_shared<LayoutNode>("caption", NodeType::IMAGE_CAPTION, 100, 20, 110, 100, 0, 0.0f, std::nullopt, true));
        root->insert(group);
        root->insert(std::make_shared<LayoutNode>("text", NodeType::TEXT, 80, 50, 220, 0, 0, 0.0f, std::nullopt, true));
        LayoutDecorator().applyRoundCorners(*root, 4, 4, 4, 4);
        QCOMPARE(maskType(*root->getChildren()[0]), QString("<maskType type=\"roundedCorners\" d=\"4.0 4.0 4.0 4.0\" />"));
        QCOMPARE(maskType(*group->getChildren()[0]), maskType(*root->getChildren()[0]));
        QCOMPARE(maskType(*group->getChildren()[1]), QString("none"));
        QCOMPARE(maskType(*root->getChildren()[2]), QString("none"));
        QCOMPARE(root->getChildren()[0]->getWidth(), 100.0f);
        LayoutDecorator().applyRoundCornersWithInnerBorder(*root, 4, 4, 4, 4, 6, 1);
        QCOMPARE(root->getChildren()[0]->getMask()->getSvgElements().size(), size_t(3));
        QCOMPARE(root->getChildren()[0]->getMask()->getWidth(), 100.0f);
    }

    void skewGivesRoom()
    {
        auto node = std::make_shared<LayoutNode>("a", NodeType::IMAGE, 200, 100, 50, 40, 0, 0.0f, std::nullopt, true);
        LayoutNodeDecorator().skew(*node, 0, 0, 0, 5);
        QVERIFY(std::fabs(node->getX() - (50 - 8.7489f)) < 1e-3f);
        QVERIFY(std::fabs(node->getWidth() - (200 + 8.7489f)) < 1e-3f);
        QCOMPARE(node->getHeight(), 100.0f);
        QCOMPARE(q(node->getMask()->getTransformation()->toSVGTagString()).left(24), QString("<transformation d=\"T -8."));
        auto flat = std::make_shared<LayoutNode>("b", NodeType::IMAGE, 200, 100, 50, 40, 0, 0.0f, std::nullopt, true);
        LayoutNodeDecorator().skew(*flat, 0, 0, 0, 0);
        QCOMPARE(flat->getX(), 50.0f);
        QCOMPARE(flat->getWidth(), 200.0f);
        QCOMPARE(q(flat->getMask()->getTransformation()->toSVGTagString()), QString("<transformation d=\"T -0.0 -0.0 D 0.0 0.0\" />"));
    }

    void crookedDelight()
    {
        auto tilts = [](int64_t seed) {
            auto root = page(210, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}});
            LayoutDecorator().applyCrookedDelight(root, description(210, 100, 10, 10, seed), 3);
            QString text;
            for (const auto& child : root->getChildren())
                text += maskType(*child) + QString(" %1 %2;").arg(child->getX()).arg(child->getWidth());
            return std::make_pair(text, root);
        };
        const auto [first, root] = tilts(7);
        QCOMPARE(tilts(7).first, first);
        // The gap's two sides lean opposite ways: exactly one of the two areas grows.
        const float grownA = root->getChildren()[0]->getWidth() - 100;
        const float grownB = root->getChildren()[1]->getWidth() - 100;
        QVERIFY((grownA > 5 && grownB == 0) || (grownB > 5 && grownA == 0));
        QVERIFY(first.contains("skewedEdges"));
        QVERIFY(root->getColor() && root->getColor()->getRed() == 255);
        // Two vertical gaps on one line are left out; the horizontal ones are tilted.
        auto grid = page(208, 212, {{"a", 0, 0, 100, 100}, {"b", 108, 0, 100, 100}, {"c", 0, 112, 100, 100}, {"d", 108, 112, 100, 100}});
        LayoutDecorator().applyCrookedDelight(grid, description(208, 212, 8, 12, 1), 3);
        for (const auto& child : grid->getChildren()) {
            QVERIFY(child->getMask());
            const auto& type = static_cast<const tessel::SVGMaskType::SkewedEdges&>(*child->getMask()->getMaskType());
            QCOMPARE(type.getLeft(), 0.0f);
            QCOMPARE(type.getRight(), 0.0f);
            QVERIFY(type.getTop() != 0.0f || type.getBottom() != 0.0f);
        }
    }
};

RK_REGISTER_TEST(TestLayoutDecorator)
#include "TestLayoutDecorator.moc"
