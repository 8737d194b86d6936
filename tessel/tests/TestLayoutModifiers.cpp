#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "cropping/RegionOfInterestCropper.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "geometry/MeasurementUnit.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/modifier/ConstraintAnnotator.h"
#include "layout/composition/modifier/ImageTransformer.h"
#include "layout/composition/modifier/ModifierChain.h"
#include "layout/composition/modifier/NearbyBarSnapModifier.h"
#include "layout/composition/modifier/SafetyPaddingValidator.h"
#include "layout/composition/node/LayoutNode.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::node;
using namespace tessel::layout::composition::modifier;
using tessel::geometry::Rect;
using namespace tesseltest;

namespace {

LayoutNodePtr area(const std::string& id, NodeType type, float x, float y, float w, float h)
{
    return std::make_shared<LayoutNode>(id, type, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

LayoutNodePtr page(std::initializer_list<LayoutNodePtr> children, float w = 200.0f, float h = 100.0f)
{
    auto root = area("page", NodeType::LAYOUT, 0, 0, w, h);
    for (const auto& c : children)
        root->insert(c);
    return root;
}

struct Options
{
    float width = 200.0f;
    float height = 100.0f;
    float horizontalSpacing = 0.0f;
    float verticalSpacing = 0.0f;
    float safety = 0.0f;
    data::ScaleMode scaleMode = data::ScaleMode::ASPECT_FILL;
};

data::LayoutDescription describe(const Options& o, const std::function<void(data::LayoutItems::Builder&)>& items)
{
    return data::LayoutDescription::Builder()
        .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, o.width, o.height, 72.0f,
                             [&](data::LayoutConfiguration::Builder& b) {
                                 b.setHorizontalSpacing(o.horizontalSpacing).setVerticalSpacing(o.verticalSpacing);
                                 b.setSafetyPadding(o.safety).setScaleMode(o.scaleMode);
                             })
        .layoutItems(items)
        .build();
}

tessel::data::FaceListPtr facesAt(std::initializer_list<Rect> boxes)
{
    auto list = std::make_shared<tessel::data::FaceList>();
    for (const Rect& box : boxes)
        list->push_back(tessel::data::face([&](tessel::data::FaceBuilder& b) { b.setBoundingBox(box); }));
    return list;
}

void compareRect(const Rect& actual, const Rect& expected)
{
    QCOMPARE(actual.getLeft(), expected.getLeft());
    QCOMPARE(actual.getTop(), expected.getTop());
    QCOMPARE(actual.getWidth(), expected.getWidth());
    QCOMPARE(actual.getHeight(), expected.getHeight());
}

} // namespace

class TestLayoutModifiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plainCrops_data()
    {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("h");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Rect>("crop");
        QTest::addColumn<float>("scale");
        const int plain = int(data::ScaleMode::ASPECT_FILL);
        const int aware = int(data::ScaleMode::ASPECT_FILL_CONTENT_AWARE);
        // a 400 x 300 photo
        QTest::newRow("square area, centred") << 100.0f << 100.0f << plain << Rect(0.125313f, 0, 0.75188f, 1)
                                              << 1.0f / 3.0f;
        QTest::newRow("wide area, centred") << 400.0f << 100.0f << plain << Rect(0, 0.333333f, 1, 0.333333f) << 1.0f;
        QTest::newRow("same ratio") << 200.0f << 150.0f << plain << Rect(0, 0, 1, 1) << 0.5f;
        QTest::newRow("same ratio, content aware") << 200.0f << 150.0f << aware << Rect(0, 0, 1, 1) << 0.5f;
    }

    void plainCrops()
    {
        QFETCH(float, w);
        QFETCH(float, h);
        QFETCH(int, mode);
        QFETCH(Rect, crop);
        QFETCH(float, scale);
        Options o;
        o.scaleMode = data::ScaleMode(mode);
        // faces are there but only count where content-aware cropping is chosen
        auto vision = tessel::data::VisionDescriptorsBuilder().setFaces(facesAt({Rect(0.8f, 0.1f, 0.1f, 0.1f)})).build();
        auto description = describe(o, [&](data::LayoutItems::Builder& b) {
            b.addImage("photo", "m1", vision, 400.0f, 300.0f);
            b.addTextbox("text", 50, 20);
        });
        auto image = area("photo", NodeType::IMAGE, 0, 0, w, h);
        auto text = area("text", NodeType::TEXT, 0, 0, 50, 20);
        auto caption = area("photo", NodeType::IMAGE_CAPTION, 0, 0, 50, 20);
        auto stranger = area("other", NodeType::IMAGE, 0, 0, 50, 50);
        const tessel::layout::crop::data::Transformation kept(Rect(0.1f, 0.1f, 0.5f, 0.5f), 7.0f);
        stranger->setTransformation(kept);
        auto root = page({image, text, caption, stranger});
        ImageTransformer().modify(*root, description);
        QVERIFY(image->getTransformation().has_value());
        compareRect(image->getTransformation()->cropRect(), crop);
        QCOMPARE(image->getTransformation()->scale(), scale);
        QVERIFY(!text->getTransformation() && !caption->getTransformation());
        QVERIFY(*stranger->getTransformation() == kept);
    }

    void contentAwareCrops()
    {
        Options o;
        o.scaleMode = data::ScaleMode::ASPECT_FILL_CONTENT_AWARE;
        const auto faces = facesAt({Rect(0.8f, 0.2f, 0.1f, 0.1f)});
        auto withFaces = tessel::data::VisionDescriptorsBuilder().setFaces(faces).build();
        auto emptyFaces = tessel::data::VisionDescriptorsBuilder().setFaces(facesAt({})).build();
        auto description = describe(o, [&](data::LayoutItems::Builder& b) {
            b.addImage("faces", "m1", withFaces, 400.0f, 300.0f);
            b.addImage("empty", "m2", emptyFaces, 400.0f, 300.0f);
        });
        auto a = area("faces", NodeType::IMAGE, 0, 0, 100.5f, 100.5f);
        auto b = area("empty", NodeType::IMAGE, 0, 0, 100, 100);
        auto root = page({a, b});
        ImageTransformer().modify(*root, description);

        // the cropper gets the scaled photo and the area rounded up, the scale stays the fill scale
        const float s = 100.5f / 300.0f;
        const auto expected = tessel::layout::crop::RegionOfInterestCropper().focusOnFaces(
            int32_t(std::ceil(400.0f * s)), int32_t(std::ceil(300.0f * s)), 101, 101, {faces->front().boundingBox()});
        compareRect(a->getTransformation()->cropRect(), expected.cropRect());
        QCOMPARE(a->getTransformation()->scale(), s);
        QVERIFY(a->getTransformation()->cropRect().getLeft() > 0.125f); // pulled towards the face on the right

        // an empty face list without saliency is the centred crop
        compareRect(b->getTransformation()->cropRect(), Rect(0.125313f, 0, 0.75188f, 1));
    }

    void constraintMarks()
    {
        auto description = describe(Options(), [](data::LayoutItems::Builder& b) {
            b.addImage("a", "m1", 400, 300).setMaximumSize("a", 80, 1000);
            b.addImage("b", "m2", 400, 300).setMinimumSize("b", 10, 10);
            b.addImage("c", "m3", 400, 300).setMinimumSize("c", 10, 10);
        });
        auto a = area("a", NodeType::IMAGE, 0, 0, 90, 50);
        auto b = area("b", NodeType::IMAGE, 100, 0, 50, 50);
        auto group = area("g", NodeType::GROUP, 0, 0, 90, 70);
        group->insert(a);
        group->insert(area("cap", NodeType::IMAGE_CAPTION, 0, 50, 90, 20));
        auto root = page({group, b});
        ConstraintAnnotator().modify(*root, description);
        QVERIFY(!a->isConstraintsComplied());
        QVERIFY(!group->isConstraintsComplied());
        QVERIFY(b->isConstraintsComplied());
        QVERIFY(!root->isConstraintsComplied());

        // a false mark stays false whatever the constraints say
        auto c = area("c", NodeType::IMAGE, 0, 0, 50, 50);
        c->setConstraintsComplied(false);
        auto other = page({c});
        ConstraintAnnotator().modify(*other, description);
        QVERIFY(!c->isConstraintsComplied() && !other->isConstraintsComplied());

        // a tree of the root alone keeps its mark
        auto lone = area("a", NodeType::LAYOUT, 0, 0, 500, 500);
        lone->setConstraintsComplied(false);
        ConstraintAnnotator().modify(*lone, description);
        QVERIFY(!lone->isConstraintsComplied());
        auto loneTrue = area("a", NodeType::LAYOUT, 0, 0, 500, 500);
        ConstraintAnnotator().modify(*loneTrue, description);
        QVERIFY(loneTrue->isConstraintsComplied());

        // NaN sizes fail a present limit
        auto nan = area("b", NodeType::IMAGE, 0, 0, 50, 50);
        nan->setWidth(NAN);
        auto nanPage = page({nan});
        ConstraintAnnotator().modify(*nanPage, description);
        QVERIFY(!nan->isConstraintsComplied());
    }

    void safetyPadding_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Rect>("before");
        QTest::addColumn<Rect>("after");
        // canvas 200 x 100, safety padding 10: the safe area runs from 10 to 190 and 10 to 90
        const int text = int(NodeType::TEXT);
        QTest::newRow("inside") << text << Rect(20, 20, 50, 20) << Rect(20, 20, 50, 20);
        QTest::newRow("over the left edge keeps its right edge") << text << Rect(5, 20, 50, 20) << Rect(10, 20, 45, 20);
        QTest::newRow("far left moves and is then cut") << text << Rect(-300, 20, 250, 20) << Rect(10, 20, 180, 20);
        QTest::newRow("right of the safe edge moves back") << text << Rect(195, 20, 30, 20) << Rect(160, 20, 30, 20);
        QTest::newRow("over the right edge is cut") << int(NodeType::HEADLINE) << Rect(150, 20, 60, 20)
                                                    << Rect(150, 20, 40, 20);
        QTest::newRow("over the top") << int(NodeType::IMAGE_CAPTION) << Rect(20, 0, 50, 30) << Rect(20, 10, 50, 20);
        QTest::newRow("below the safe bottom") << text << Rect(20, 95, 50, 20) << Rect(20, 70, 50, 20);
        QTest::newRow("pictures stay") << int(NodeType::IMAGE) << Rect(-5, -5, 50, 50) << Rect(-5, -5, 50, 50);
    }

    void safetyPadding()
    {
        QFETCH(int, type);
        QFETCH(Rect, before);
        QFETCH(Rect, after);
        Options o;
        o.safety = 10.0f;
        auto description = describe(o, [](data::LayoutItems::Builder&) {});
        auto n = area("n", NodeType(type), before.getLeft(), before.getTop(), before.getWidth(), before.getHeight());
        auto root = page({n});
        SafetyPaddingValidator().modify(*root, description);
        compareRect(n->toRect(), after);
    }

    void chainSkipsZeroSafetyPadding()
    {
        Options o;
        auto description = describe(o, [](data::LayoutItems::Builder& b) { b.addImage("p", "m", 400, 300); });
        auto text = area("t", NodeType::TEXT, -20, -20, 50, 20);
        auto photo = area("p", NodeType::IMAGE, 0, 30, 100, 75);
        auto root = page({text, photo});
        applyModifiers(*root, description);
        compareRect(text->toRect(), Rect(-20, -20, 50, 20));
        QVERIFY(photo->getTransformation().has_value()); // the crops ran
        QVERIFY(root->isConstraintsComplied());

        o.safety = 5.0f;
        auto padded = describe(o, [](data::LayoutItems::Builder& b) { b.addImage("p", "m", 400, 300); });
        applyModifiers(*root, padded);
        // moved right and down by 25; only the width is long enough to give up the overhang
        compareRect(text->toRect(), Rect(5, 5, 25, 20));
    }

    void descriptionModifiers()
    {
        Options o;
        o.horizontalSpacing = 12.0f;
        o.verticalSpacing = 7.0f;
        auto description = describe(o, [](data::LayoutItems::Builder&) {});
        QCOMPARE(description.getModifier().size(), size_t(1));
        QVERIFY(description.getModifier().front()->equals(NearbyBarSnapModifier(12.0f, 7.0f)));
        QVERIFY(q(description.toString()).endsWith("modifier=[NearBySnappingModifier(radiusX=12.0, radiusY=7.0)])"));

        data::LayoutDescription::Builder builder(description);
        builder.setNearbySnapping(1.0f, 2.0f).setNearbySnapping(3.0f, 4.0f);
        builder.setLayoutConfiguration(description.getConfiguration());
        auto snapped = builder.build();
        QCOMPARE(snapped.getModifier().size(), size_t(1));
        QVERIFY(snapped.getModifier().front()->equals(NearbyBarSnapModifier(3.0f, 4.0f)));
        QVERIFY(!(snapped == description));
        QVERIFY(description.modifyConfiguration([](data::LayoutConfiguration::Builder&) {}) == description);
        QCOMPARE(description.modifyConfiguration([](data::LayoutConfiguration::Builder&) {}).hashCode(),
                 description.hashCode());

        // the modifier the builder added stays in its list
        data::LayoutDescription::Builder fresh(description);
        fresh.setLayoutConfiguration(description.getConfiguration());
        fresh.build();
        QCOMPARE(fresh.getModifier().size(), size_t(1));
        QCOMPARE(q(ImageTransformer().toString() + ConstraintAnnotator().toString() + SafetyPaddingValidator().toString()),
                 QString("ImageTransformer()ConstraintAnnotator()SafetyPaddingValidator()"));
    }

    void nearbySnapping()
    {
        Options o;
        o.horizontalSpacing = 10.0f;
        auto description = describe(o, [](data::LayoutItems::Builder& b) {
            b.addImage("fixed", "m", 400, 300).setAspectRatioAsFixed("fixed", true);
        });
        // a gap of 9.6 between a and b; c lies beyond a and b and ends on the outer edge
        auto a = area("a", NodeType::IMAGE, 0, 0, 50, 40);
        auto b = area("b", NodeType::IMAGE, 59.6f, 0, 60.4f, 40);
        auto c = area("c", NodeType::IMAGE, 0, 50, 200, 50);
        auto root = page({a, b, c});
        NearbyBarSnapModifier(2.0f, 2.0f).modify(*root, description);
        const float avg = float((50.0 + 59.6f) / 2.0);
        QCOMPARE(a->getX(), 0.0f); // outer edges never snap
        QCOMPARE(a->getWidth(), avg - 5.0f);
        QCOMPARE(b->getX(), avg + 5.0f);
        QCOMPARE(b->getX() + b->getWidth(), 120.0f);
        QCOMPARE(b->getX() - (a->getX() + a->getWidth()), 10.0f);
        // vertical spacing 0: nothing moves along Y
        QCOMPARE(c->getY(), 50.0f);
        QCOMPARE(a->getHeight(), 40.0f);

        // a group with a fixed-ratio area stays as it is
        auto f = area("fixed", NodeType::IMAGE, 0, 0, 50, 40);
        auto g = area("g", NodeType::IMAGE, 59.6f, 0, 60.4f, 40);
        auto h = area("h", NodeType::IMAGE, 0, 50, 200, 50);
        auto root2 = page({f, g, h});
        NearbyBarSnapModifier(2.0f, 2.0f).modify(*root2, description);
        QCOMPARE(f->getWidth(), 50.0f);
        QCOMPARE(g->getX(), 59.6f);

        // two edges of one thin node never share a group
        auto thin = area("thin", NodeType::IMAGE, 50, 0, 3, 40);
        auto left = area("l", NodeType::IMAGE, 0, 0, 49, 40);
        auto right = area("r", NodeType::IMAGE, 54, 0, 146, 40);
        auto root3 = page({left, thin, right});
        NearbyBarSnapModifier(2.0f, 2.0f).modify(*root3, description);
        auto positions = NearbyBarSnapModifier::getPositionOnAxes({left.get(), thin.get(), right.get()},
                                                                  NearbyBarSnapModifier::Axis::X);
        QCOMPARE(positions.size(), size_t(6));
        // snapping either edge would leave the thin block no width: both groups stay as they were
        QCOMPARE(thin->getWidth(), 3.0f);
        QCOMPARE(thin->getX(), 50.0f);
        QCOMPARE(left->getWidth(), 49.0f);
        QCOMPARE(right->getX(), 54.0f);
        QVERIFY(q(positions.front().toString()).startsWith("PositionOnAxis(value=0.0,position=LEFT,reference="));
    }

    void positionsSortEndsFirst()
    {
        auto a = area("a", NodeType::IMAGE, 0, 0, 50, 40);
        auto b = area("b", NodeType::IMAGE, 50, 0, 50, 40);
        auto positions = NearbyBarSnapModifier::getPositionOnAxes({a.get(), b.get()}, NearbyBarSnapModifier::Axis::X);
        QCOMPARE(positions[1].value, 50.0f);
        QVERIFY(positions[1].position == NearbyBarSnapModifier::Position::RIGHT);
        QVERIFY(positions[2].position == NearbyBarSnapModifier::Position::LEFT);
    }
};

RK_REGISTER_TEST(TestLayoutModifiers)
#include "TestLayoutModifiers.moc"
