#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/scaling/BarModifier.h"
#include "layout/editing/scaling/LayoutNodeUtils.h"
#include "layout/editing/scaling/LayoutScaling.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::LayoutScaling;
using tessel::layout::composition::internal::node::BarModifier;
using tessel::layout::composition::internal::node::LayoutNodeUtils;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;

namespace {

LayoutNodePtr make(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

LayoutDescription description(float w, float h, float spacing, float padding)
{
    return LayoutDescription(LayoutItems::Builder().build(), LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300)
                                                                 .setSpacing(spacing)
                                                                 .setPadding(padding)
                                                                 .build());
}

} // namespace

class TestLayoutScaling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void borderTests_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("bottom");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("atBottom");
        QTest::newRow("just inside") << 20.9f << 281.0f << true << true;
        QTest::newRow("just outside") << 21.1f << 281.1f << false << false;
        QTest::newRow("below the line") << 19.0f << 279.0f << true << true;
        QTest::newRow("not a number") << float(NAN) << float(NAN) << false << false;
    }

    void borderTests()
    {
        QFETCH(float, x);
        QFETCH(float, bottom);
        QFETCH(bool, left);
        QFETCH(bool, atBottom);
        auto root = make("page", NodeType::LAYOUT, 0, 0, 400, 300);
        root->insert(make("a", NodeType::IMAGE, 20, 20, 360, 260));
        LayoutNodeController controller(root, description(400, 300, 10, 20));
        const BarModifier bars(controller);
        auto probe = make("p", NodeType::IMAGE, 0, 0, 10, 10);
        probe->setX(x);
        probe->setY(bottom - 10);
        QCOMPARE(bars.isAtLeftBorder(*probe), left);
        QCOMPARE(bars.isAtBottomBorder(*probe), atBottom);
        QVERIFY(bars.isAtTopBorder(*root->getChildren()[0]) && bars.isAtRightBorder(*root->getChildren()[0]));
        // The configuration is read at each call.
        controller.updateConfiguration([](LayoutConfiguration::Builder& b) { b.setPadding(0); });
        QVERIFY(!bars.isAtTopBorder(*root->getChildren()[0]));
    }

    void partners()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 400, 300);
        auto group = make("g", NodeType::GROUP, 0, 0, 100, 120);
        auto photo = make("photo", NodeType::IMAGE, 0, 0, 100, 100);
        auto caption = make("caption", NodeType::IMAGE_CAPTION, 0, 100, 100, 20);
        group->insert(photo);
        group->insert(caption);
        root->insert(group);
        const auto& utils = LayoutNodeUtils::instance();
        QVERIFY(&utils.referencedNode(*caption) == photo.get());
        QVERIFY(&utils.referencedNode(*photo) == caption.get());
        auto loose = make("loose", NodeType::IMAGE_CAPTION, 0, 200, 100, 20);
        root->insert(loose);
        QCOMPARE(failureOf([&] { utils.referencedNode(*loose); }),
                 QString("NoAreaReferenceException: Can not find a reference area with id loose. "));
        group->insert(make("third", NodeType::TEXT, 0, 0, 1, 1));
        QVERIFY(failureOf([&] { utils.referencedNode(*photo); }).startsWith("NoAreaReferenceException"));
    }

    void scalingKeepsTheSpacing()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 100, 210);
        root->insert(make("a", NodeType::IMAGE, 0, 0, 100, 100));
        root->insert(make("b", NodeType::IMAGE, 0, 110, 100, 100));
        LayoutNodeController controller(root, description(100, 210, 10, 0));
        const LayoutScaling scaling(controller);
        auto& a = *root->getChildren()[0];
        auto& b = *root->getChildren()[1];
        scaling.scaleVertically(a, 0.5f);
        scaling.scaleVertically(b, 0.5f);
        QCOMPARE(a.getY(), 0.0f);
        QCOMPARE(a.getHeight(), 47.5f);
        QCOMPARE(b.getY(), 57.5f);
        QCOMPARE(b.getHeight(), 50.0f);
        QCOMPARE(b.getY() - (a.getY() + a.getHeight()), 10.0f);
        // Inside, with both sides inner, and with factor 1.
        auto loose = make("loose", NodeType::IMAGE, 0, 100, 100, 50);
        scaling.scaleVertically(*loose, 0.5f);
        QCOMPARE(loose->getY(), 52.5f);
        QCOMPARE(loose->getHeight(), 22.5f);
        scaling.scaleVertically(*loose, 1.0f);
        QCOMPARE(loose->getY(), 52.5f);
        QCOMPARE(loose->getHeight(), 22.5f);
    }
};

RK_REGISTER_TEST(TestLayoutScaling)
#include "TestLayoutScaling.moc"
