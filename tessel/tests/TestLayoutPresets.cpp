#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "layout/composition/autolayout/AutoLayoutDecorator.h"
#include "layout/composition/autolayout/AutoLayoutSimilarity.h"
#include "layout/editing/svg/SVGMaskBuilder.h"
#include "layout/composition/autolayout/LayoutChangeUtil.h"
#include "layout/composition/autolayout/LayoutPresetFactory.h"
#include "layout/composition/autolayout/SpacingPreset.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/node/AutoLayoutMapper.h"

using namespace tessel::layout::composition;
using data::LayoutConfiguration;
using tessel::geometry::MeasurementUnit;

namespace {

LayoutConfiguration base(float w, float h)
{
    return LayoutConfiguration::Builder(MeasurementUnit::TENTH_MM, w, h, 72.0f).setSpacing(7).setPadding(3, 4, 5, 6).build();
}

data::AutoLayoutPtr twoPhotos(float cut)
{
    return std::make_shared<data::AutoLayout>(
        "p",
        std::vector<data::LayoutAreaPtr>{
            std::make_shared<data::ImageArea>("a", "a", std::nullopt, nullptr, 0, 0, cut, 100, 0, 0.0f, true),
            std::make_shared<data::ImageArea>("b", "b", std::nullopt, nullptr, cut, 0, 200 - cut, 100, 0, 0.0f, true)},
        std::nullopt, 0, 0, 200, 100, 0, 0.0f, true);
}

} // namespace

class TestLayoutPresets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void presets()
    {
        const auto& f = LayoutPresetFactory::instance();
        const auto c = base(400, 200);
        const auto edge = f.edgeToEdge(c);
        QVERIFY(edge.getPadding().isZero() && edge.getVerticalSpacing() == 0 && edge.getHorizontalSpacing() == 0);
        QVERIFY(edge.getForceFullCanvasSize());
        QVERIFY(!c.getForceFullCanvasSize() && c.getVerticalSpacing() == 7); // the given one stays
        QVERIFY(f.uniformSpacing(c, 0).getPadding() == edge.getPadding());
        const auto centred = f.centeredPadding(c, 10);
        QCOMPARE(centred.getPadding().getLeft(), 90.0f);
        QCOMPARE(centred.getPadding().getTop(), 10.0f);
        QCOMPARE(centred.getVerticalSpacing(), 7.0f);
        QCOMPARE(f.centeredPadding(base(200, 200), 10).getPadding().getRight(), -10.0f);
        const auto side = f.sidePaddingFraction(c, LayoutConfiguration::LayoutPageType::DOUBLE_PAGE, 0.1f);
        QCOMPARE(side.getPadding().getLeft(), 40.0f);
        QCOMPARE(side.getPadding().getRight(), 5.0f);
        QCOMPARE(f.sidePaddingFraction(c, LayoutConfiguration::LayoutPageType::RIGHT_PAGE, 0.1f).getPadding().getRight(), 40.0f);
        QCOMPARE(f.bottomPaddingFraction(c, 0.5f).getPadding().getBottom(), 100.0f);
        QCOMPARE(spacingOf(SpacingPreset::EQUAL_SPACING) + paddingOf(SpacingPreset::NO_PADDING), 80.0f);
        QCOMPARE(LayoutPresetFactory::plain(MeasurementUnit::TENTH_MM, 30, 20, 72).getCanvas().getWidth(), 30.0f);
    }

    void similarity()
    {
        const auto& s = AutoLayoutSimilarity::instance();
        QCOMPARE(s.similarity(*twoPhotos(100), *twoPhotos(100)), 1.0);
        QVERIFY(s.isSimilar(*twoPhotos(100), *twoPhotos(100)));
        QVERIFY(s.similarity(*twoPhotos(100), *twoPhotos(20)) < s.similarity(*twoPhotos(100), *twoPhotos(90)));
    }

    void decoratorStyles()
    {
        auto description = data::LayoutDescription::Builder()
                               .layoutConfiguration(MeasurementUnit::TENTH_MM, 200.0f, 100.0f, 72.0f,
                                                    [](data::LayoutConfiguration::Builder&) {})
                               .build();
        const AutoLayoutDecorator decorator(description);
        auto layout = twoPhotos(100);
        QCOMPARE(tesseltest::failureOf([&] { decorator.apply(*layout, data::LayoutType::Salon()); }),
                 QString("UnsupportedOperation: Salon is not supported here. Please apply this in the "
                         "LayoutConfiguration during the layout generation process."));
        QCOMPARE(tesseltest::failureOf([&] { decorator.apply(*layout, data::LayoutType::Default()); }),
                 QString("UnsupportedOperation: unknown style: Default"));

        // masks go, everything else stays, also inside nested layouts
        auto mask = std::make_shared<const svg::SVGMask>(svg::SVGMaskBuilder().setWidth(10).setHeight(10).build());
        auto masked = std::make_shared<data::ImageArea>("m", "m", std::nullopt, mask, 0, 0, 10, 10, 0, 0.0f, true);
        auto inner = std::make_shared<data::AutoLayout>("in", std::vector<data::LayoutAreaPtr>{masked}, std::nullopt, 0, 0,
                                                        50, 50, 0, 0.0f, true);
        auto outer = std::make_shared<data::AutoLayout>("out", std::vector<data::LayoutAreaPtr>{masked, inner},
                                                        std::nullopt, 0, 0, 100, 100, 0, 0.0f, true);
        auto plain = decorator.removeMasks(*outer);
        auto* first = dynamic_cast<const data::ImageArea*>(plain->elements()[0].get());
        auto* nested = dynamic_cast<const data::AutoLayout*>(plain->elements()[1].get());
        QVERIFY(first && !first->mask() && first->equals(*masked));
        QVERIFY(nested && !dynamic_cast<const data::ImageArea&>(*nested->elements()[0]).mask());
        QVERIFY(masked->mask()); // the given layout keeps its masks

        // rounded corners reach the pictures of nested layouts too
        auto rounded = decorator.applyRoundCorners(*outer, 5, 5, 5, 5);
        auto* roundedNested = dynamic_cast<const data::AutoLayout*>(rounded->elements()[1].get());
        QVERIFY(dynamic_cast<const data::ImageArea&>(*roundedNested->elements()[0]).mask());
    }

    void styledPages()
    {
        auto describe = [](const data::LayoutType& type) {
            return data::LayoutDescription::Builder()
                .layoutConfiguration(MeasurementUnit::TENTH_MM, 2000.0f, 1500.0f, 72.0f,
                                     [&](data::LayoutConfiguration::Builder& b) { b.setSpacing(20).setLayoutType(type); })
                .layoutItems([](data::LayoutItems::Builder& b) {
                    b.addImage("a", "m1", 4000, 3000).addImage("b", "m2", 3000, 4000).addImage("c", "m3", 3000, 3000);
                })
                .build();
        };
        auto round = AutoLayoutCreator().createAutoLayout(describe(data::LayoutType::RoundCorners(10, 10, 10, 10)));
        for (const auto& a : round->elements())
            QVERIFY(dynamic_cast<const data::ImageArea&>(*a).mask());
        auto plain = AutoLayoutCreator().createAutoLayout(describe(data::LayoutType::Default()));
        for (const auto& a : plain->elements())
            QVERIFY(!dynamic_cast<const data::ImageArea&>(*a).mask());
    }

    void changeEvents()
    {
        auto before = twoPhotos(100);
        data::LayoutChangeUtil::Areas old;
        for (const auto& a : before->elements())
            old.emplace_back(a->id(), a);
        auto after = AutoLayoutMapper().toLayoutNode(*twoPhotos(120));
        auto extra = std::make_shared<node::LayoutNode>("t", node::NodeType::TEXT, 10, 10, 0, 0, 0, 0.0f, std::nullopt, true);
        after->insert(extra);
        auto events = data::LayoutChangeUtil::instance().createLayoutChangedEvents(after->collect(true, true), old);
        QCOMPARE(events.size(), size_t(3));
        QVERIFY(events[0].getState() == data::LayoutAreaState::CHANGED);
        QVERIFY(events[2].getState() == data::LayoutAreaState::ADDED);
        QVERIFY(data::LayoutChangeUtil::toLayoutAreaType(node::NodeType::GROUP) == data::LayoutAreaType::UNKNOWN);
        QVERIFY(data::LayoutChangeUtil::toLayoutAreaType(node::NodeType::IMAGE) == data::LayoutAreaType::IMAGE_AREA);
        // an unchanged layout gives no events
        auto same = AutoLayoutMapper().toLayoutNode(*twoPhotos(100));
        QVERIFY(data::LayoutChangeUtil::instance().createLayoutChangedEvents(same->collect(true, true), old).empty());
    }
};

RK_REGISTER_TEST(TestLayoutPresets)
#include "TestLayoutPresets.moc"
