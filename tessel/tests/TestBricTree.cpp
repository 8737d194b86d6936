#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/Measurement.h"
#include "layout/composition/bric/search/BricPostProcessing.h"
#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/alignment/AddSpacing.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "layout/composition/bric/util/FixAspectRatio.h"
#include "layout/composition/data/LayoutItemConstraintBuilder.h"
#include "layout/composition/data/ImageItem.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::bric;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {
BricItemPtr photoItem(int32_t uid, float w, float h, bool fixed = false)
{
    std::string id = "i" + std::to_string(uid);
    data::LayoutItemConstraintBuilder c{data::LayoutItemId(id)};
    c.myIsFixedAspectRatio = fixed;
    return std::make_shared<BricItem>(
        uid, std::make_shared<item::ImageItem>(data::LayoutItemId(id), tessel::data::MediaId("m" + id), nullptr, w, h),
        c.build());
}

BricNodePtr leaf(float ratio, BricItemPtr item = nullptr)
{
    auto n = std::make_shared<BricNode>();
    n->aspectRatio = ratio;
    n->value = std::move(item);
    return n;
}

BricNodePtr cut(BricSplit s, BricNodePtr a, BricNodePtr b)
{
    auto n = std::make_shared<BricNode>();
    n->split = s;
    insert(*n, std::move(a));
    insert(*n, std::move(b));
    return n;
}

BricConfiguration configuration(float w, float h, float spacing = 0.0f, bool force = false)
{
    return BricConfiguration::Builder(Size(w, h), std::make_shared<tessel::geometry::Measurement>(
                                                      tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f))
        .setHorizontalSpacing(spacing)
        .setVerticalSpacing(spacing)
        .setForceFullCanvasSize(force)
        .build();
}
} // namespace

class TestBricTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nodeBasics()
    {
        BricNode fresh;
        QVERIFY(fresh.location->isLeftMost() && fresh.location->isBottomMost() && fresh.location->getDepth() == 0);
        QCOMPARE(fresh.saliencyWeight, 1.0f);
        QVERIFY(!fresh.split && !fresh.value && !fresh.parent);
        QVERIFY(q(fresh.toString()).endsWith("saliencyAspectRatio = 0.0, saliencyWeight = 1.0)"));

        auto item = photoItem(0, 3, 2);
        auto inner = cut(BricSplit::H, leaf(1.0f, item), leaf(2.0f));
        auto root = cut(BricSplit::V, leaf(1.0f), inner);
        BricNodePtr copy = inner->copy();
        QVERIFY(!copy->parent && copy.get() != inner.get());
        QVERIFY(*copy == *inner);
        QVERIFY(copy->children[0]->value == item && copy->children[0]->location == inner->children[0]->location);
        QVERIFY(copy->children[0]->parent == copy.get());
        QVERIFY(!root->hasSplitOnPath(BricSplit::V));
        QVERIFY(inner->children[0]->hasSplitOnPath(BricSplit::H));
        QVERIFY(!inner->children[0]->hasSplitOnPath(BricSplit::V));
    }

    void scaleKeepsOwnPosition()
    {
        auto root = cut(BricSplit::V, leaf(1.0f), leaf(1.0f));
        root->x = root->y = 5.0f;
        root->width = 10;
        root->height = 10;
        root->children[1]->x = 4;
        root->children[1]->y = 1;
        root->children[1]->width = root->children[1]->height = 2;
        root->scale(2.0f, 3.0f);
        QCOMPARE(root->x, 5.0f);
        QCOMPARE(root->children[1]->x, 8.0f);
        QCOMPARE(root->children[1]->y, 3.0f);
        QCOMPARE(root->children[1]->aspectRatio, root->children[1]->targetAspectRatio);
    }

    void aspectRatioTolerance_data()
    {
        QTest::addColumn<float>("own");
        QTest::addColumn<float>("candidate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0.5 low end") << 0.5f << 0.5f << true;
        QTest::newRow("0.5 high end") << 0.5f << 1.7f << true;
        QTest::newRow("0.5 beyond") << 0.5f << 1.71f << false;
        QTest::newRow("2.0 low end") << 2.0f << 0.7f << true;
        QTest::newRow("2.0 below") << 2.0f << 0.69f << false;
        QTest::newRow("NaN candidate") << 1.0f << float(NAN) << false;
    }

    void aspectRatioTolerance()
    {
        QFETCH(float, own);
        QFETCH(float, candidate);
        QFETCH(bool, accepted);
        BricNodePtr n = leaf(1.0f, photoItem(0, own * 1000.0f, 1000.0f));
        QCOMPARE(isAspectRatioAcceptable(*n, candidate), accepted);
    }

    void locations()
    {
        Location root;
        auto left = root.firstChildLocation(BricSplit::V), right = root.secondChildLocation(BricSplit::V);
        QVERIFY(left->isLeftMost() && !left->isRightMost() && left->isTopMost() && left->isBottomMost());
        QVERIFY(!right->isLeftMost() && right->isRightMost());
        QCOMPARE(left->getDepth(), 1);
        QCOMPARE(left->getVerticalSplitCount(), 1);
        QVERIFY(left->isCorner() && right->isCorner());
        QVERIFY(!root.isAt(data::LayoutPosition::TOP));
        QVERIFY(right->isAt(data::LayoutPosition::TOP_RIGHT));
        auto middle = left->secondChildLocation(BricSplit::V);
        QVERIFY(!middle->isCorner() && middle->touchesOuterEdge(BricSplit::H, true));
        QVERIFY(!middle->touchesOuterEdge(BricSplit::V, true) && middle->touchesOuterEdge(BricSplit::V, false));
    }

    void fitCentresTheTree()
    {
        BricTransformation t(Size(300, 200), false);
        auto root = leaf(1.5f);
        root->width = 150;
        root->height = 100;
        t.fit(*root);
        QCOMPARE(t.getScaleX(), 2.0f);
        QCOMPARE(t.getTranslateFromTargetX(), 0.0f);
        BricTransformation fresh(Size(1, 1), true);
        QVERIFY(std::isnan(fresh.getScaleX()));
    }

    void sizesFromAspectRatios()
    {
        auto root = cut(BricSplit::V, leaf(1.0f), leaf(0.5f));
        QCOMPARE(util::BricLayoutUtils::calculateAspectRatio(*root), 1.5f);
        QCOMPARE(util::BricLayoutUtils::calculateAspectRatio(*cut(BricSplit::H, leaf(1.0f), leaf(1.0f))), 0.5f);
        root->width = 300;
        util::BricLayoutUtils::calculateSizeAndOffset(*root);
        QCOMPARE(root->height, 200.0f);
        QCOMPARE(root->children[0]->width, 200.0f);
        QCOMPARE(root->children[1]->x, 200.0f);
        QCOMPARE(root->children[1]->width, 100.0f);
        // children that do not sum up overlap: the second stays flush right
        root->children[1]->aspectRatio = 1.0f;
        util::BricLayoutUtils::calculateSizeAndOffset(*root);
        QCOMPARE(root->children[1]->x, 100.0f);
    }

    void twoEqualSiblingsAreToldApart()
    {
        // equal empty places: the second one still goes to the far side
        auto root = cut(BricSplit::V, leaf(1.0f), leaf(1.0f));
        root->aspectRatio = 2.0f;
        root->width = 200;
        util::BricLayoutUtils::calculateSizeAndOffset(*root);
        QCOMPARE(root->children[0]->x, 0.0f);
        QCOMPARE(root->children[1]->x, 100.0f);
    }

    void offsets()
    {
        QCOMPARE(util::FixAspectRatio::offset(0, 4.0f), 0.0f);
        QCOMPARE(util::FixAspectRatio::offset(1, 4.0f), 4.0f);
        QCOMPARE(util::FixAspectRatio::offset(3, 4.0f), 7.0f);
    }

    void fixedSinglePhoto_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::newRow("square") << 1.0f << 200.0f << 200.0f;
        QTest::newRow("wide") << 2.0f << 300.0f << 150.0f;
    }

    void fixedSinglePhoto()
    {
        QFETCH(float, ratio);
        QFETCH(float, width);
        QFETCH(float, height);
        auto config = configuration(300, 200);
        auto root = leaf(ratio, photoItem(0, ratio * 100.0f, 100.0f, true));
        BricTransformation t(config.getSize(), false);
        util::FixAspectRatio::adjustFixedAspectRatio(*root, config, t);
        QCOMPARE(root->width, width);
        QCOMPARE(root->height, height);
    }

    void alignment_data()
    {
        QTest::addColumn<float>("canvasWidth");
        QTest::addColumn<float>("canvasHeight");
        QTest::addColumn<float>("rootWidth");
        QTest::addColumn<float>("rootRatio");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::newRow("same shape") << 300.0f << 200.0f << 150.0f << 1.5f << 0.0f << 0.0f << 300.0f << 200.0f;
        QTest::newRow("wider tree") << 300.0f << 300.0f << 200.0f << 2.0f << 0.0f << 75.0f << 300.0f << 150.0f;
    }

    void alignment()
    {
        QFETCH(float, canvasWidth);
        QFETCH(float, canvasHeight);
        QFETCH(float, rootWidth);
        QFETCH(float, rootRatio);
        auto config = configuration(canvasWidth, canvasHeight);
        auto root = leaf(rootRatio, photoItem(0, rootRatio, 1.0f));
        root->width = rootWidth;
        root->height = rootWidth / rootRatio;
        BricPostProcessing(config).align(*root);
        QTEST(root->x, "x");
        QTEST(root->y, "y");
        QTEST(root->width, "width");
        QTEST(root->height, "height");
    }

    void stretchingAndFixedRatio()
    {
        auto config = configuration(400, 100, 0.0f, true);
        auto root = cut(BricSplit::V, leaf(1.0f, photoItem(0, 1, 1)), leaf(2.0f, photoItem(1, 2, 1)));
        util::BricLayoutUtils::calculateAspectRatio(*root);
        root->width = 300;
        util::BricLayoutUtils::calculateSizeAndOffset(*root);
        BricPostProcessing(config).align(*root);
        QCOMPARE(root->aspectRatio, 4.0f);
        QVERIFY(std::fabs(root->children[0]->width - 133.333f) < 1e-2f);
        QVERIFY(std::fabs(root->children[1]->width - 266.667f) < 1e-2f);
        QCOMPARE(root->children[1]->height, 100.0f);
        // a single fixed-ratio photo is centred even when stretching is asked for
        auto single = leaf(1.0f, photoItem(2, 1, 1, true));
        single->width = single->height = 10;
        BricPostProcessing(config).align(*single);
        QCOMPARE(single->width, 100.0f);
        QCOMPARE(single->x, 150.0f);
    }

    void spacing()
    {
        auto config = configuration(310, 100, 10.0f);
        auto root = cut(BricSplit::V, leaf(1.0f, photoItem(0, 1, 1)), leaf(2.1f, photoItem(1, 21, 10)));
        root->width = 310;
        root->height = 100;
        root->children[0]->width = 100;
        root->children[0]->height = 100;
        root->children[1]->x = 100;
        root->children[1]->width = 210;
        root->children[1]->height = 100;
        alignment::AddSpacing(config, 0.0f, 10.0f).apply(*root);
        QCOMPARE(root->children[0]->width, 95.0f);
        QCOMPARE(root->children[1]->width, 205.0f);
        QCOMPARE(root->children[1]->x, 105.0f);
        // an empty place keeps its size
        auto withEmpty = cut(BricSplit::V, leaf(1.0f, photoItem(0, 1, 1)), leaf(1.0f));
        withEmpty->width = 200;
        withEmpty->children[0]->width = 100;
        withEmpty->children[1]->width = 100;
        alignment::AddSpacing(config, 0.0f, 10.0f).apply(*withEmpty);
        QCOMPARE(withEmpty->children[1]->width, 100.0f);
        // too narrow for the spacing
        auto narrow = cut(BricSplit::V, leaf(1.0f, photoItem(0, 1, 1)), leaf(1.0f, photoItem(1, 1, 1)));
        narrow->width = 2;
        narrow->children[0]->width = 1;
        narrow->children[1]->width = 1;
        QCOMPARE(failureOf([&] { alignment::AddSpacing(config, 0.0f, 10.0f).apply(*narrow); }),
                 QString("InvalidState: Something went wrong. The placeholders width and height have to be bigger "
                         "than 0 but where -4.0 and 0.0. This can be caused by trying to fit too many images with a "
                         "spacing between them."));
    }

    void treeOperations()
    {
        auto a = leaf(1.0f), b = leaf(2.0f);
        auto root = cut(BricSplit::V, a, b);
        QCOMPARE(failureOf([&] { insert(*root, a); }),
                 QString("InvalidState: Can't insert node because it already has a parent."));
        QVERIFY(&requireSibling(*a) == b.get());
        auto c = leaf(3.0f);
        replaceChild(*root, *b, c);
        QVERIFY(!b->parent && root->children[1] == c);
        QCOMPARE(failureOf([&] { replaceChild(*root, *b, leaf(1)); }),
                 QString("InvalidState: Can't replace node because this is not the parent."));
        QCOMPARE(failureOf([&] { requireRightChild(*a); }), QString("InvalidState: Node should have a right child"));
        QCOMPARE(failureOf([&] { requireParent(*root); }), QString("InvalidState: Node should be attached to a parent"));
        QCOMPARE(nodeLevel(*a, 1), 2);
    }
};

RK_REGISTER_TEST(TestBricTree)
#include "TestBricTree.moc"
