#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/decoration/LayoutDecorator.h"
#include "layout/editing/text/HeadlinePositioner.h"
#include "layout/editing/text/ImageCaptionPositioner.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::data::HeadlinePosition;
using tessel::layout::composition::data::ImageCaptionPosition;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::data::LayoutItemsPtr;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::node::text::HeadlinePositioner;
using tessel::layout::composition::internal::node::text::ImageCaptionPositioner;
using tessel::layout::composition::node::LayoutDecorator;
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

LayoutDescription description(float w, float h, float spacing, LayoutItemsPtr items = LayoutItems::Builder().build())
{
    return LayoutDescription(std::move(items),
                             LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300).setSpacing(spacing).build());
}

QString rect(const LayoutNode& n)
{
    return QString("%1 %2 %3 %4").arg(n.getX()).arg(n.getY()).arg(n.getWidth()).arg(n.getHeight());
}

} // namespace

class TestTextPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("z");
        QTest::newRow("above") << int(ImageCaptionPosition::ABOVE) << "0 50 100 180" << "0 30 100 20" << 3;
        QTest::newRow("below") << int(ImageCaptionPosition::BELOW) << "0 30 100 180" << "0 210 100 20" << 3;
        QTest::newRow("overlay top") << int(ImageCaptionPosition::OVERLAY_TOP) << "0 30 100 200" << "0 30 100 20" << 4;
        QTest::newRow("overlay bottom") << int(ImageCaptionPosition::OVERLAY_BOTTOM) << "0 30 100 200" << "0 210 100 20" << 4;
    }

    void captions()
    {
        QFETCH(int, position);
        QFETCH(QString, image);
        QFETCH(QString, caption);
        QFETCH(int, z);
        auto group = std::make_shared<LayoutNode>("g", NodeType::GROUP, 100, 200, 0, 30, 3, 0.0f, std::nullopt, true);
        auto photo = make("photo", NodeType::IMAGE, 0, 30, 100, 200);
        auto text = make("cap", NodeType::IMAGE_CAPTION, 0, 30, 100, 200);
        group->insert(photo);
        group->insert(text);
        ImageCaptionPositioner().placeCaption(*photo, *text, ImageCaptionPosition(position), 20, 0);
        QCOMPARE(rect(*photo), image);
        QCOMPARE(rect(*text), caption);
        QCOMPARE(text->getZIndex(), z);
        QVERIFY(ImageCaptionPositioner::positionOf(*photo, *text) == ImageCaptionPosition(position));
        auto loose = make("loose", NodeType::IMAGE, 0, 0, 1, 1);
        QCOMPARE(failureOf([&] { ImageCaptionPositioner().placeCaption(*loose, *text, ImageCaptionPosition::BELOW, 1, 0); }),
                 QString("InvalidArgument: Required value was null."));
    }

    void placesCaptionItems()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 300, 200);
        root->insert(make("photo", NodeType::IMAGE, 0, 0, 140, 200));
        root->insert(make("other", NodeType::IMAGE, 160, 0, 140, 200));
        LayoutItems::Builder items;
        items.addImageCaption("cap", "photo", ImageCaptionPosition::BELOW, 140, 30);
        LayoutDecorator().placeTextItems(root, description(300, 200, 20, items.build()));
        QCOMPARE(root->getChildren().size(), size_t(2));
        const auto& group = *root->getChildren()[1];
        QCOMPARE(q(group.getId()), QString("cap_group"));
        QVERIFY(group.getType() == NodeType::GROUP);
        QCOMPARE(rect(*group.getChildren()[0]), QString("0 0 140 170"));
        QCOMPARE(rect(*group.getChildren()[1]), QString("0 170 140 30"));
        LayoutItems::Builder missing;
        missing.addImageCaption("lost", "nobody", ImageCaptionPosition::BELOW, 140, 30);
        QCOMPARE(failureOf([&] { LayoutDecorator().placeTextItems(root, description(300, 200, 20, missing.build())); }),
                 QString("InvalidArgument: Reference image for image caption wth id LayoutItemId(value=lost) not found."));
    }

    void placeholdersOutsideTheContentAreLeftOut()
    {
        auto root = make("page", NodeType::LAYOUT, 0, 0, 300, 200);
        root->insert(make("photo", NodeType::IMAGE, 0, 0, 300, 200));
        LayoutItems::Builder items;
        items.addEmptyItem("free", true).setFixedPosition("free", 500, 0, 50, 50);
        items.addHeadline("title", HeadlinePosition::BELOW, 20);
        QCOMPARE(failureOf([&] { LayoutDecorator().placeTextItems(root, description(300, 200, 10, items.build())); }),
                 QString("no failure"));
        QCOMPARE(root->getChildren().size(), size_t(2));
        QCOMPARE(q(root->getChildren()[1]->getId()), QString("title"));
    }

    void headlines()
    {
        // Room for the headline and the gap: the content only moves down.
        auto roomy = make("page", NodeType::LAYOUT, 0, 0, 400, 300);
        roomy->insert(make("a", NodeType::IMAGE, 0, 0, 400, 200));
        LayoutNodeController controller(roomy, description(400, 300, 10));
        HeadlinePositioner().placeHeadline("h", HeadlinePosition::ABOVE, controller, 40);
        QCOMPARE(rect(*roomy->getChildren()[0]), QString("0 50 400 200"));
        QCOMPARE(rect(*roomy->getChildren()[1]), QString("0 0 400 40"));
        QVERIFY(roomy->getChildren()[1]->getType() == NodeType::HEADLINE);
        QCOMPARE(controller.nodes().size(), size_t(2));
        // Only 30 free: the content is scaled by (300 - 50) / 300 between the moves.
        auto tight = make("page", NodeType::LAYOUT, 0, 0, 400, 300);
        tight->insert(make("a", NodeType::IMAGE, 0, 0, 400, 270));
        LayoutNodeController tightController(tight, description(400, 300, 10));
        HeadlinePositioner().placeHeadline("h", HeadlinePosition::ABOVE, tightController, 40);
        QCOMPARE(rect(*tight->getChildren()[0]), QString("0 50 400 225"));
        // Below: at the content rectangle's bottom, the content stays.
        auto below = make("page", NodeType::LAYOUT, 0, 0, 400, 300);
        below->insert(make("a", NodeType::IMAGE, 0, 0, 400, 200));
        LayoutNodeController belowController(below, description(400, 300, 10));
        HeadlinePositioner().placeHeadline("h", HeadlinePosition::BELOW, belowController, 40);
        QCOMPARE(rect(*below->getChildren()[0]), QString("0 0 400 200"));
        QCOMPARE(rect(*below->getChildren()[1]), QString("0 260 400 40"));
    }
};

RK_REGISTER_TEST(TestTextPlacement)
#include "TestTextPlacement.moc"
