#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/ImageCaption.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/entries/AxisUtil.h"
#include "layout/editing/entries/EdgePositionUtil.h"
#include "layout/editing/entries/LayoutAreaStateUtil.h"
#include "layout/editing/entries/LayoutAreaTypeUtil.h"
#include "layout/editing/entries/LayoutAreaUtil.h"

using namespace tessel::layout::composition;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::EdgePosition;
using tessel::layout::composition::data::LayoutAreaState;
using tessel::layout::composition::data::LayoutAreaType;

class TestEditingUtilities : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enumerations()
    {
        QVERIFY(AxisUtil::instance().isHorizontal(Axis::HORIZONTAL) && !AxisUtil::instance().isHorizontal(Axis::VERTICAL));
        const auto& edges = EdgePositionUtil::instance();
        QVERIFY(edges.isTop(EdgePosition::TOP) && !edges.isTop(EdgePosition::BOTTOM));
        QVERIFY(edges.isBottom(EdgePosition::BOTTOM) && edges.isLeft(EdgePosition::LEFT) && edges.isRight(EdgePosition::RIGHT));
        QVERIFY(!edges.isLeft(EdgePosition::RIGHT));
        const auto& states = LayoutAreaStateUtil::instance();
        QVERIFY(states.isAdded(LayoutAreaState::ADDED) && states.isChanged(LayoutAreaState::CHANGED));
        QVERIFY(states.isDeleted(LayoutAreaState::DELETED) && !states.isDeleted(LayoutAreaState::ADDED));
        const auto& types = LayoutAreaTypeUtil::instance();
        QVERIFY(types.isSpacer(LayoutAreaType::SPACER) && !types.isSpacer(LayoutAreaType::UNKNOWN));
        QVERIFY(types.isImageArea(LayoutAreaType::IMAGE_AREA) && !types.isImageArea(LayoutAreaType::IMAGE_CAPTION));
    }

    void areaClasses()
    {
        // A photo with its caption, mapped to finished areas.
        auto root = std::make_shared<node::LayoutNode>("page", node::NodeType::LAYOUT, 300, 200, 0, 0, 0, 0.0f, std::nullopt, true);
        auto group = std::make_shared<node::LayoutNode>("g", node::NodeType::GROUP, 100, 120, 0, 0, 0, 0.0f, std::nullopt, true);
        group->insert(std::make_shared<node::LayoutNode>("photo", node::NodeType::IMAGE, 100, 100, 0, 0, 0, 0.0f,
                                                         std::string("m1"), true));
        group->insert(std::make_shared<node::LayoutNode>("caption", node::NodeType::IMAGE_CAPTION, 100, 20, 0, 100, 0, 0.0f,
                                                         std::nullopt, true));
        root->insert(group);
        const auto layout = AutoLayoutMapper().toAutoLayout(*root);
        const auto& util = LayoutAreaUtil::instance();
        QVERIFY(util.isAutoLayout(layout.get()));
        const auto* photo = layout->elements()[0].get();
        const auto* caption = layout->elements()[1].get();
        QVERIFY(util.isImageArea(photo) && !util.isImageCaption(photo));
        QVERIFY(util.isImageCaption(caption) && !util.isImageArea(caption));
        QVERIFY(!util.isSpacer(nullptr) && !util.isAutoLayout(nullptr));
        const data::Placeholder free("free", 1, 2, 3, 4, 0, 0, true);
        QVERIFY(util.isPlaceholder(&free) && !util.isTextArea(&free) && !util.isHeadline(&free));
        QCOMPARE(tesseltest::q(util.toString(free)), tesseltest::q(free.toString()));
    }
};

RK_REGISTER_TEST(TestEditingUtilities)
#include "TestEditingUtilities.moc"
