#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/text/TextPositioner.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::data::LayoutAreaState;
using tessel::layout::composition::data::LayoutAreaType;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::data::TextPosition;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::node::text::TextPositioner;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

LayoutNodePtr make(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

LayoutDescription description(float w, float h)
{
    return LayoutDescription(LayoutItems::Builder().build(), LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300).build());
}

QString rect(const LayoutNode& n)
{
    return QString("%1 %2 %3 %4").arg(n.getX()).arg(n.getY()).arg(n.getWidth()).arg(n.getHeight());
}

} // namespace

class TestTextPositioner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freeStripBecomesTheTextBox()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 800, 400);
        root->insert(make("photo", NodeType::IMAGE, 300, 0, 500, 400));
        LayoutNodeController controller(root, description(800, 400));
        const auto events = TextPositioner(controller).addTextBox("t", TextPosition::LEFT, 200, 300);
        QCOMPARE(events.size(), size_t(1));
        QVERIFY(events[0].getState() == LayoutAreaState::CHANGED && events[0].getType() == LayoutAreaType::TEXT_AREA);
        QCOMPARE(root->getChildren().size(), size_t(2));
        const auto& text = *root->getChildren()[1];
        QVERIFY(text.getType() == NodeType::TEXT);
        QCOMPARE(q(text.getId()), QString("t"));
        QCOMPARE(rect(text), QString("0 0 300 400"));
        QCOMPARE(q(events[0].getTo()->id()), QString("t"));
    }

    void areaIsCut()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 800, 400);
        root->insert(make("photo", NodeType::IMAGE, 300, 0, 500, 400));
        LayoutNodeController controller(root, description(800, 400));
        TextPositioner positioner(controller);
        QVERIFY(positioner.findBestPlacement(*root->getChildren()[0], TextPosition::RIGHT, 200, 300) == EdgePosition::RIGHT);
        const auto events = positioner.addTextBox("t", TextPosition::RIGHT, 200, 300);
        QCOMPARE(events.size(), size_t(2));
        QVERIFY(events[0].getState() == LayoutAreaState::CHANGED && events[0].getType() == LayoutAreaType::IMAGE_AREA);
        QVERIFY(events[1].getState() == LayoutAreaState::ADDED && events[1].getType() == LayoutAreaType::TEXT_AREA);
        QCOMPARE(rect(*root->getChildren()[0]), QString("300 0 300 400"));
        QCOMPARE(rect(*root->getChildren()[1]), QString("600 0 200 400"));
    }

    void noRoom()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 800, 400);
        root->insert(make("photo", NodeType::IMAGE, 300, 0, 500, 400));
        LayoutNodeController controller(root, description(800, 400));
        QCOMPARE(failureOf([&] { TextPositioner(controller).addTextBox("t", TextPosition::LEFT, 900, 500); }),
                 QString("NoSuitableLayoutAreaException: Cannot add the desired text box because no sufficiently large "
                         "space was found for textWidth=900.0 and textHeight=500.0"));
        QCOMPARE(root->getChildren().size(), size_t(1));
        QCOMPARE(rect(*root->getChildren()[0]), QString("300 0 500 400"));
    }

    void placementsAndSorts()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 400, 400);
        root->insert(make("inner", NodeType::IMAGE, 100, 100, 200, 200));
        root->insert(make("w", NodeType::IMAGE, 0, 0, 400, 50));
        LayoutNodeController controller(root, description(400, 400));
        TextPositioner positioner(controller);
        auto stranger = make("stranger", NodeType::IMAGE, 0, 0, 10, 10);
        QVERIFY(positioner.findBestPlacement(*stranger, TextPosition::RIGHT, 1, 1) == EdgePosition::LEFT);
        auto a = make("a", NodeType::IMAGE, 0, 0, 90, 50);
        auto b = make("b", NodeType::IMAGE, 0, 0, 110, 80);
        auto c = make("c", NodeType::IMAGE, 0, 0, 100, 70);
        const auto byWidth = TextPositioner::sortByRequiredTextWidth({a.get(), b.get(), c.get()}, 100);
        QCOMPARE(q(byWidth[0]->getId() + byWidth[1]->getId() + byWidth[2]->getId()), QString("cba"));
        const auto byHeight = TextPositioner::sortByRequiredTextHeight({a.get(), b.get(), c.get()}, 65);
        QCOMPARE(q(byHeight[0]->getId() + byHeight[1]->getId() + byHeight[2]->getId()), QString("cba")); // a and b tie: the wider first
    }
};

RK_REGISTER_TEST(TestTextPositioner)
#include "TestTextPositioner.moc"
