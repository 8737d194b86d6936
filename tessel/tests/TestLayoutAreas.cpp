#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/data/AutoLayoutVariants.h"
#include "layout/composition/data/Headline.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/ImageCaption.h"
#include "layout/composition/data/LayoutAreaImpl.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/composition/data/TextArea.h"
#include "layout/composition/node/AutoLayoutMapper.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::data;
using node::LayoutNode;
using node::NodeType;
using tessel::geometry::Rect;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

LayoutAreaPtr image(const std::string& id, float x, float y, float w, float h)
{
    return std::make_shared<ImageArea>(id, "m-" + id, std::nullopt, nullptr, x, y, w, h, 1, 0.0f, true);
}

LayoutAreaPtr caption(const std::string& id, const std::string& ref, float x, float y, float w, float h,
                      ImageCaptionPosition stored = ImageCaptionPosition::BELOW)
{
    return std::make_shared<ImageCaption>(id, ref, stored, "Hallo", x, y, w, h, 2, 0.0f);
}

AutoLayoutPtr layout(std::vector<LayoutAreaPtr> areas, const std::string& id = "page")
{
    return std::make_shared<AutoLayout>(id, std::move(areas), std::nullopt, 0, 0, 200, 100, 5, 0.0f, true);
}

} // namespace

class TestLayoutAreas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void equalityLeavesOutWhatDoesNotChangeAPage()
    {
        // rotation alone is no change for the areas, but for a layout it is
        QVERIFY(TextArea("t", "x", 1, 2, 3, 4, 0, 0.0f).equals(TextArea("t", "x", 1, 2, 3, 4, 0, 45.0f)));
        QVERIFY(!TextArea("t", "x", 1, 2, 3, 4, 0, 0.0f).equals(TextArea("t", "y", 1, 2, 3, 4, 0, 0.0f)));
        QVERIFY(!TextArea("t", "x", 1, 2, 3, 4, 0, 0.0f).equals(Headline("t", "x", 1, 2, 3, 4, 0, 0.0f)));
        const AutoLayout a("p", {}, std::nullopt, 0, 0, 10, 10, 0, 0.0f, true);
        QVERIFY(!a.equals(AutoLayout("p", {}, std::nullopt, 0, 0, 10, 10, 0, 1.0f, true)));
        // plain areas ignore the id; equal values hash alike, -0 as +0
        const LayoutAreaImpl one("a", 0.0f, 1, 2, 3, 0, 0.0f, true);
        const LayoutAreaImpl two("b", -0.0f, 1, 2, 3, 0, 9.0f, true);
        QVERIFY(one.equals(two));
        QCOMPARE(one.hashCode(), two.hashCode());
        const TextArea t1("t", "x", 0.0f, 2, 3, 4, 0, 0.0f);
        QCOMPARE(t1.hashCode(), TextArea("t", "x", -0.0f, 2, 3, 4, 0, 5.0f).hashCode());
        QVERIFY(t1.constraintsComplied());
        QVERIFY(q(t1.toString()).contains("fontSize=null, zIndex = 0"));
        QCOMPARE(q(AutoLayoutVariants({layout({}), layout({}), layout({})}).toString()),
                 QString("AutoLayoutVariants(variants=3)"));
        QVERIFY(getAxis(EdgePosition::LEFT) == Axis::VERTICAL && opposite(Axis::VERTICAL) == Axis::HORIZONTAL);
    }

    void captionGroups_data()
    {
        QTest::addColumn<Rect>("captionRect");
        QTest::addColumn<Rect>("group");
        QTest::addColumn<int>("position");
        // the photo lies at (10, 20, 100, 50)
        QTest::newRow("below") << Rect(10, 75, 100, 10) << Rect(10, 20, 100, 65) << int(ImageCaptionPosition::BELOW);
        QTest::newRow("touching below") << Rect(10, 70, 100, 10) << Rect(10, 20, 100, 60)
                                        << int(ImageCaptionPosition::BELOW);
        QTest::newRow("above") << Rect(10, 5, 100, 10) << Rect(10, 5, 100, 65) << int(ImageCaptionPosition::ABOVE);
        QTest::newRow("touching above") << Rect(10, 10, 100, 10) << Rect(10, 10, 100, 60)
                                        << int(ImageCaptionPosition::ABOVE);
        QTest::newRow("overlay top") << Rect(10, 20.5f, 100, 10) << Rect(10, 20, 100, 50)
                                     << int(ImageCaptionPosition::OVERLAY_TOP);
        QTest::newRow("overlay bottom") << Rect(10, 21.5f, 100, 10) << Rect(10, 20, 100, 50)
                                        << int(ImageCaptionPosition::OVERLAY_BOTTOM);
    }

    void captionGroups()
    {
        QFETCH(Rect, captionRect);
        QFETCH(Rect, group);
        QFETCH(int, position);
        const AutoLayoutMapper mapper;
        auto page = layout({image("a", 10, 20, 100, 50), image("b", 120, 20, 50, 50),
                            caption("c", "a", captionRect.getLeft(), captionRect.getTop(), captionRect.getWidth(),
                                    captionRect.getHeight(), ImageCaptionPosition::OVERLAY_BOTTOM)});
        auto root = mapper.toLayoutNode(*page);
        QCOMPARE(root->getZIndex(), 0);
        QCOMPARE(root->getChildren().size(), size_t(2));
        const auto& g = *root->getChildren()[0];
        QVERIFY(g.getType() == NodeType::GROUP);
        QCOMPARE(q(g.getId()), QString("a_group"));
        QCOMPARE(g.toRect(), group);
        QCOMPARE(q(g.getChildren()[0]->getId() + g.getChildren()[1]->getId()), QString("ac"));

        // back: photo and caption as siblings at the photo's place, the side measured again, the text gone
        auto back = mapper.toAutoLayout(*root);
        QCOMPARE(back->elements().size(), size_t(3));
        QCOMPARE(q(back->elements()[0]->id() + back->elements()[1]->id() + back->elements()[2]->id()),
                 QString("acb"));
        auto* c = dynamic_cast<const ImageCaption*>(back->elements()[1].get());
        QVERIFY(c);
        QCOMPARE(int(c->position()), position);
        QCOMPARE(q(c->referenceId() + "|" + c->text()), QString("a|"));
        QVERIFY(!c->fontSize());
        QCOMPARE(back->zIndex(), 0);
        auto* photo = dynamic_cast<const ImageArea*>(back->elements()[0].get());
        QCOMPARE(q(photo->mediaId()), QString("m-a"));
    }

    void nestedLayoutsKeepTheirCaptions()
    {
        // a spread of two pages; the caption inside the right page must survive the round trip
        auto right = std::make_shared<AutoLayout>("right", std::vector<LayoutAreaPtr>{image("r", 100, 0, 100, 80),
                                                                                         caption("rc", "r", 100, 80, 100, 20)},
                                                  std::nullopt, 100, 0, 100, 100, 3, 0.0f, true);
        auto spread = layout({layout({image("l", 0, 0, 100, 100)}, "left"), right});
        const AutoLayoutMapper mapper;
        auto root = mapper.toLayoutNode(*spread);
        QVERIFY(root->getChildren()[1]->getChildren()[0]->getType() == NodeType::GROUP);
        auto back = mapper.toAutoLayout(*root);
        auto* nested = dynamic_cast<const AutoLayout*>(back->elements()[1].get());
        QVERIFY(nested);
        QCOMPARE(nested->elements().size(), size_t(2));
        QVERIFY(dynamic_cast<const ImageArea*>(nested->elements()[0].get()));
        QVERIFY(dynamic_cast<const ImageCaption*>(nested->elements()[1].get()));
    }

    void mappingEdges()
    {
        const AutoLayoutMapper mapper;
        // an empty layout comes back holding itself
        auto root = mapper.toLayoutNode(*layout({}));
        QVERIFY(root->isLeaf());
        auto back = mapper.toAutoLayout(*root);
        QCOMPARE(back->elements().size(), size_t(1));
        QVERIFY(dynamic_cast<const AutoLayout*>(back->elements()[0].get()));

        QCOMPARE(failureOf([&] { mapper.toLayoutNode(*layout({caption("c", "nothing", 0, 0, 10, 10)})); }),
                 QString("InvalidArgument: Can't find the image of the referenced caption with id c "));

        // two captions of one photo nest their groups
        auto twice = mapper.toLayoutNode(
            *layout({image("a", 0, 20, 100, 50), caption("c1", "a", 0, 70, 100, 10), caption("c2", "a", 0, 0, 100, 10)}));
        const auto& outer = *twice->getChildren()[0];
        // the second group takes the photo's place inside the first one
        QCOMPARE(q(outer.getChildren()[0]->getId() + "," + outer.getChildren()[1]->getId()), QString("a_group,c1"));
        const auto& inner = *outer.getChildren()[0];
        QCOMPARE(q(inner.getChildren()[0]->getId() + "," + inner.getChildren()[1]->getId()), QString("a,c2"));

        // area kinds come back as they were, flags of converted areas set
        auto kinds = mapper.toAutoLayout(*mapper.toLayoutNode(*layout(
            {std::make_shared<TextArea>("t", "", 0, 0, 10, 10, 0, 0.0f), std::make_shared<Headline>("h", "", 0, 0, 10, 10, 0, 0.0f),
             std::make_shared<Placeholder>("p", 0, 0, 10, 10, 0.0f, 0, false),
             std::make_shared<LayoutAreaImpl>("u", 0, 0, 10, 10, 0, 0.0f, true)})));
        QVERIFY(dynamic_cast<const TextArea*>(kinds->elements()[0].get()));
        QVERIFY(dynamic_cast<const Headline*>(kinds->elements()[1].get()));
        QVERIFY(dynamic_cast<const Placeholder*>(kinds->elements()[2].get()));
        QVERIFY(kinds->elements()[2]->constraintsComplied());
        QVERIFY(dynamic_cast<const LayoutAreaImpl*>(kinds->elements()[3].get()));

        // a caption outside a group of two has no photo
        LayoutNode lone("c", NodeType::IMAGE_CAPTION, 10, 10, 0, 0, 0, 0.0f, std::nullopt, true);
        QVERIFY(failureOf([&] { AutoLayoutMapper::toLayoutArea(lone); }).startsWith("NoAreaReferenceException"));
    }
};

RK_REGISTER_TEST(TestLayoutAreas)
#include "TestLayoutAreas.moc"
