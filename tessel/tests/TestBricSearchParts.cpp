#include <QTest>

#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/Measurement.h"
#include "layout/composition/bric/AspectRatioFallbackCalculator.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/bric/BricPriorityMutation.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"
#include "layout/composition/bric/evaluator/CanvasAspectRatioLossEvaluator.h"
#include "layout/composition/bric/evaluator/PriorityLossEvaluator.h"
#include "layout/composition/bric/evaluator/RuleOfThirdsLoss.h"
#include "layout/composition/bric/generator/DefaultTreeGenerator.h"
#include "layout/composition/bric/generator/TreeGeneratorUtil.h"
#include "layout/composition/internal/util/ImageQualityChecker.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/TextItem.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::bric;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {
std::shared_ptr<const tessel::geometry::Measurement> tenthMm()
{
    return std::make_shared<tessel::geometry::Measurement>(tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f);
}

BricConfiguration configuration(float w = 300, float h = 200, int64_t seed = 32435345)
{
    return BricConfiguration::Builder(Size(w, h), tenthMm()).setSeed(seed).build();
}

BricItemPtr bricPhoto(int32_t uid, float ratio, std::function<void(data::LayoutItemConstraintBuilder&)> edit = {})
{
    std::string id = "i" + std::to_string(uid);
    data::LayoutItemConstraintBuilder c{data::LayoutItemId(id)};
    if (edit)
        edit(c);
    return std::make_shared<BricItem>(
        uid,
        std::make_shared<item::ImageItem>(data::LayoutItemId(id), tessel::data::MediaId("m" + id), nullptr,
                                          ratio * 1000.0f, 1000.0f),
        c.build());
}

BricNodePtr leafOf(const BricItemPtr& i)
{
    return i->toLeafNode(1.0f);
}
} // namespace

class TestBricSearchParts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generatorSequences()
    {
        XorWowRandom a(32435345), b(32435345), other(1);
        std::vector<int32_t> first, second;
        for (int i = 0; i < 8; ++i) {
            first.push_back(a.nextInt());
            second.push_back(b.nextInt());
        }
        QVERIFY(first == second);
        QVERIFY(other.nextInt() != first[0]);
        XorWowRandom zero(0); // the complement of the low word keeps the state non-zero
        zero.nextInt();
        // a draw in [0, 2) is one random bit
        XorWowRandom c(5), d(5);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(c.nextInt(0, 2), d.nextBits(1));
        XorWowRandom e(9);
        for (int i = 0; i < 200; ++i) {
            int32_t v = e.nextInt(3, 10);
            QVERIFY(v >= 3 && v < 10);
            float f = e.nextFloat();
            QVERIFY(f >= 0.0f && f < 1.0f);
        }
        QCOMPARE(failureOf([&] { e.nextInt(4, 4); }), QString("InvalidArgument: Random range is empty: [4, 4)."));
        QCOMPARE(failureOf([&] { e.element(std::vector<int>{}); }), QString("NoSuchElement: Collection is empty."));
    }

    void configurationValues()
    {
        auto plain = configuration();
        QCOMPARE(plain.getSafeArea(), tessel::geometry::Rect(0, 0, 300, 200));
        auto padded = BricConfiguration::Builder(Size(300, 200), tenthMm())
                          .setSafetyPadding(data::SafetyPadding(10.0f, 10.0f, 10.0f, 10.0f))
                          .build();
        QCOMPARE(padded.getSafeArea(), tessel::geometry::Rect(10, 10, 280, 180));
        auto m = tenthMm();
        auto x = BricConfiguration::Builder(Size(1, 1), m).build();
        auto y = BricConfiguration::Builder(Size(1, 1), m).setRestrictedAreas({tessel::geometry::Rect(0, 0, 1, 1)}).build();
        QVERIFY(x == y);
        QCOMPARE(x.hashCode(), y.hashCode());
    }

    void itemAspectRatios()
    {
        using data::LayoutItemConstraintBuilder;
        item::TextItem text(data::LayoutItemId("t"));
        LayoutItemConstraintBuilder c{data::LayoutItemId("t")};
        QCOMPARE(failureOf([&] { aspectRatioOf(text, *c.build()); }),
                 QString("InvalidState: no valid aspect ratio for item LayoutItemId(value=t)"));
        c.maximumWidth(10);
        QCOMPARE(failureOf([&] { aspectRatioOf(text, *c.build()); }), QString("InvalidArgument: Required value was null."));
        c.preferredWidth(30).preferredHeight(10);
        QCOMPARE(aspectRatioOf(text, *c.build()), 3.0f);
        c.aspectRatio(0.5f);
        QCOMPARE(aspectRatioOf(text, *c.build()), 0.5f);
        // a ratio the search cannot use is refused when the item is made
        c.aspectRatio(NAN);
        QVERIFY(failureOf([&] { BricItem(0, std::make_shared<item::TextItem>(text), c.build()); })
                    .startsWith("InvalidArgument: The aspect ratio of LayoutItemId(value=t) must be positive and finite"));
        c.aspectRatio(0.0f);
        QVERIFY(failureOf([&] { BricItem(0, std::make_shared<item::TextItem>(text), c.build()); }).startsWith("InvalidArgument"));
        // equality by item and uniqueId only
        QVERIFY(bricPhoto(1, 1.0f)->equals(*bricPhoto(1, 1.0f)));
        auto h = AspectRatioFallbackCalculator::horizontalStripAspectRatios(tessel::geometry::Rect(0, 0, 200, 100));
        auto v = AspectRatioFallbackCalculator::verticalStripAspectRatios(tessel::geometry::Rect(0, 0, 200, 100));
        QCOMPARE(h.size(), size_t(2));
        QCOMPARE(h[0], 5.0f);
        QVERIFY(std::fabs(h[1] - 3.3333333f) < 1e-6f);
        QVERIFY(std::fabs(v[0] - 0.8f) < 1e-6f && std::fabs(v[1] - 1.2f) < 1e-6f);
    }

    void createItems()
    {
        layouttest::PageOptions o;
        o.width = 200;
        o.height = 100;
        o.spacing = 10;
        auto two = BricItemCreator::createItems(layouttest::page(layouttest::randomPhotos(2, 3), o));
        QCOMPARE(two.size(), size_t(2));
        // a portrait and a landscape photo: both strip pairs
        QCOMPARE(two[0]->getPossibleAspectRatios().size(), size_t(5));
        auto three = BricItemCreator::createItems(layouttest::page(layouttest::randomPhotos(3, 3), o));
        QCOMPARE(three[0]->getPossibleAspectRatios().size(), size_t(1));

        data::LayoutDescription d = data::LayoutDescription::Builder()
                                        .layoutConfiguration(tessel::geometry::MeasurementUnit::MM, 300, 200, 72,
                                                             [](auto& b) { b.setSpacing(10); })
                                        .layoutItems([](data::LayoutItems::Builder& b) {
                                            b.addTextbox("t", 90, 40)
                                                .addHeadline("h", data::HeadlinePosition::ABOVE, 10)
                                                .addImageCaption("c", "t", data::ImageCaptionPosition::BELOW, 1, 1)
                                                .addEmptyItem("outside", true)
                                                .setFixedPosition("outside", 400, 400, 10, 10)
                                                .addEmptyItem("inside", true)
                                                .setFixedPosition("inside", 0, 0, 100, 100);
                                        })
                                        .build();
        auto items = BricItemCreator::createItems(d);
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(q(items[0]->getId().getValue()), QString("inside"));
        QVERIFY(items[0]->getConstraints().getPosition() == data::LayoutPosition::TOP_LEFT);
        // spacing added before the quotient: (90 + 10) / (40 + 10)
        QCOMPARE(items[1]->getAspectRatio(), 2.0f);
        QVERIFY(BricItemCreator::positionByThirds(tessel::geometry::Rect(0, 0, 300, 300),
                                                  tessel::geometry::Rect(120, 120, 60, 60)) == data::LayoutPosition::CENTER);
    }

    void evaluatorSet()
    {
        auto plain = evaluator::BricEvaluator::create({bricPhoto(0, 1.0f), bricPhoto(1, 1.5f)}, configuration());
        QCOMPARE(plain->getLosses().size(), size_t(5));
        QCOMPARE(plain->getHardConstraints().size(), size_t(4));
        QCOMPARE(plain->getTotalWeight(), 290.0f);
        QCOMPARE(failureOf([&] { plain->update(); }), QString("InvalidState: Property root has not been initialized."));
        auto constrained = evaluator::BricEvaluator::create(
            {bricPhoto(0, 1.0f, [](auto& c) { c.priority(5).minimumWidth(10); }), bricPhoto(1, 1.0f, [](auto& c) { c.preferredWidth(3); })},
            configuration());
        QCOMPARE(constrained->getLosses().size(), size_t(8));
        QCOMPARE(constrained->getHardConstraints().size(), size_t(5));
    }

    void canvasLoss_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("loss");
        QTest::addColumn<bool>("complies");
        QTest::newRow("same shape") << 1.0f << 0.0f << true;
        QTest::newRow("0.99") << 0.99f << 0.0f << true;
        QTest::newRow("half") << 0.5f << 0.5f << true;
        QTest::newRow("0.39") << 0.39f << 0.61f << false;
    }

    void canvasLoss()
    {
        QFETCH(float, factor);
        evaluator::CanvasAspectRatioLossEvaluator e(1.5f);
        QVERIFY(failureOf([&] { e.loss(); }).contains("root"));
        BricNode root;
        root.aspectRatio = 1.5f * factor;
        e.initialize(root, {});
        QVERIFY(std::fabs(e.loss() - [] { QFETCH(float, loss); return loss; }()) < 1e-5f);
        QTEST(e.complies(), "complies");
    }

    void sizeLosses()
    {
        // three photos on a 300 x 300 canvas at scale 1; one narrower than a quarter and than the spacing
        auto config = BricConfiguration::Builder(Size(300, 300), tenthMm()).setHorizontalSpacing(40).build();
        auto set = evaluator::BricEvaluator::create({bricPhoto(0, 1.0f), bricPhoto(1, 1.0f), bricPhoto(2, 0.1f)}, config);
        auto a = leafOf(bricPhoto(0, 1.0f)), b = leafOf(bricPhoto(1, 1.0f)), c = leafOf(bricPhoto(2, 0.1f));
        auto right = std::make_shared<BricNode>();
        right->split = BricSplit::H;
        insert(*right, a);
        insert(*right, b);
        auto root = std::make_shared<BricNode>();
        root->split = BricSplit::V;
        insert(*root, c);
        insert(*root, right);
        root->width = 300;
        root->height = 300;
        root->aspectRatio = 1.0f;
        c->width = 30;
        c->height = 300;
        c->aspectRatio = 0.1f;
        right->x = 30;
        a->x = b->x = 30;
        a->width = b->width = 270;
        a->height = b->height = 150;
        a->aspectRatio = b->aspectRatio = 1.8f;
        b->y = 150;
        set->initialize(*root);
        set->update();
        // minimum size: c counts once as small and once as narrower than the spacing
        auto* minimum = set->getLosses()[3];
        QCOMPARE(minimum->loss(), 1.0f);
        // a block exactly one tenth of the canvas wide passes
        QVERIFY(set->getHardConstraints()[2]->complies());
        // image aspect ratio: blocks of 1.8 for photos of 1.0 break the constraint (not below 1.5 x)
        QVERIFY(!set->getHardConstraints()[0]->complies());
        QVERIFY(!set->compliesHardConstraints());
    }

    void resolutionRule_data()
    {
        QTest::addColumn<float>("pixelsPerInch");
        QTest::addColumn<float>("score");
        QTest::newRow("300 ppi") << 300.0f << 0.0f;
        QTest::newRow("105 ppi") << 105.0f << 0.5f;
        QTest::newRow("106 ppi") << 106.0f << 0.495238f;
    }

    void resolutionRule()
    {
        QFETCH(float, pixelsPerInch);
        QFETCH(float, score);
        internal::util::ImageQualityChecker checker(tenthMm());
        // a 10 x 15 cm print: 1000 x 1500 tenths of a millimetre, as 72-dpi dots
        const float cw = tessel::geometry::convert(tessel::geometry::MeasurementUnit::TENTH_MM,
                                                   tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f, 1000.0f);
        const float pixels = pixelsPerInch * 1000.0f / 254.0f;
        QVERIFY(std::fabs(checker.resolutionLoss(cw, cw * 1.5f, pixels, pixels * 1.5f) - score) < 1e-4f);
    }

    void priorityAndThirds()
    {
        auto low = bricPhoto(0, 1.0f, [](auto& c) { c.priority(1); });
        auto high = bricPhoto(1, 1.0f, [](auto& c) { c.priority(2); });
        evaluator::PriorityLossEvaluator e({{low->getId(), 0}, {high->getId(), 1}});
        auto small = leafOf(low), large = leafOf(high);
        small->width = small->height = 10;
        large->width = 10;
        large->height = 30;
        BricNode root;
        e.initialize(root, {small.get(), large.get()});
        QCOMPARE(e.loss(), 0.0f);
        std::swap(small->value, large->value);
        e.initialize(root, {small.get(), large.get()});
        QCOMPARE(e.loss(), 0.5f);

        auto t = std::make_shared<BricTransformation>(Size(300, 300), false);
        BricNode tree;
        tree.width = tree.height = 300;
        tree.aspectRatio = 1.0f;
        t->fit(tree);
        evaluator::RuleOfThirdsLoss thirds(t, 300, 300);
        auto onLines = leafOf(low);
        onLines->x = onLines->y = 100;
        onLines->width = onLines->height = 100;
        thirds.initialize(tree, {onLines.get()});
        QVERIFY(thirds.loss() < 1e-5f);
        QCOMPARE(evaluator::RuleOfThirdsLoss::distanceToNearestLine({100, 200}, 150), 50.0f);
    }

    void adjustedPriorities()
    {
        auto items = std::vector<BricItemPtr>{bricPhoto(0, 1.0f, [](auto& c) { c.priority(5); }),
                                              bricPhoto(1, 1.0f, [](auto& c) { c.priority(1); }),
                                              bricPhoto(2, 1.0f, [](auto& c) { c.priority(5); }), bricPhoto(3, 1.0f)};
        auto priorities = itemPriorities(items);
        QCOMPARE(priorities.size(), size_t(4));
        QCOMPARE(priorities[3].second, 0);
        QVERIFY(itemPriorities({bricPhoto(0, 1.0f)}).empty());
    }

    void pickingItems()
    {
        using generator::TreeGeneratorUtil;
        std::vector<BricItemPtr> list{bricPhoto(0, 0.5f), bricPhoto(1, 0.75f), bricPhoto(2, 1.5f)};
        auto copy = list;
        QCOMPARE(TreeGeneratorUtil::findImg(copy, 1.0f)->getAspectRatio(), 1.5f);
        copy = list;
        QCOMPARE(TreeGeneratorUtil::findImg(copy, 2.0f)->getAspectRatio(), 1.5f);
        QCOMPARE(copy.size(), size_t(2));
        // two entries of one layout item are never paired while another pair exists
        auto variantA = std::make_shared<BricItem>(0, list[0]->getItem(), list[0]->getConstraintsPtr(),
                                                   std::vector<float>{0.5f}, AspectRatioRange{0.5f, 0.5f}, 0.5f);
        auto variantB = std::make_shared<BricItem>(0, list[0]->getItem(), list[0]->getConstraintsPtr(),
                                                   std::vector<float>{2.0f}, AspectRatioRange{2.0f, 2.0f}, 2.0f);
        std::vector<BricItemPtr> free{variantA, bricPhoto(1, 1.0f), variantB};
        auto [first, second] = TreeGeneratorUtil::findImgPair(free, 2.0f, BricSplit::V);
        QVERIFY(first->getUniqueId() != second->getUniqueId());
        QVERIFY(free.empty());
        std::vector<BricItemPtr> one{bricPhoto(0, 1.0f)};
        QVERIFY(failureOf([&] { TreeGeneratorUtil::findImgPair(one, 1.0f, BricSplit::V); }).startsWith("IndexOutOfRange"));
        // a NaN target ends the pair search instead of looping
        std::vector<BricItemPtr> three{bricPhoto(0, 0.5f), bricPhoto(1, 1.0f), bricPhoto(2, 2.0f)};
        TreeGeneratorUtil::findImgPair(three, NAN, BricSplit::H);
        QCOMPARE(three.size(), size_t(1));
    }

    void generatorSteps()
    {
        auto config = configuration();
        generator::DefaultTreeGenerator g(config);
        QCOMPARE(failureOf([&] { g.generateTree({}, Size(300, 200), 0, 1.5f); }),
                 QString("InvalidState: N should be 1 or higher, but was 0"));
        auto single = g.generateTree({bricPhoto(0, 2.0f)}, Size(300, 200), 1, 1.5f);
        QVERIFY(single->isLeaf() && single->value);
        auto tree = g.generateTree({bricPhoto(0, 0.5f), bricPhoto(1, 0.75f), bricPhoto(2, 1.0f), bricPhoto(3, 1.5f)}, Size(300, 200), 4, 1.5f);
        QCOMPARE(filterValidLeafs(*tree).size(), size_t(4));
        QVERIFY(isBinaryTree(*tree));

        BricNode node;
        node.split = BricSplit::V;
        node.targetAspectRatio = 3.0f;
        auto fixed = leafOf(bricPhoto(0, 1.0f, [](auto& c) { c.myIsFixedAspectRatio = true; }));
        BricNode other;
        g.adjustChildTargets(node, *fixed, other);
        QCOMPARE(fixed->targetAspectRatio, 1.0f);
        QCOMPARE(other.targetAspectRatio, 2.0f);
        node.split = BricSplit::H;
        node.targetAspectRatio = 0.5f;
        g.adjustChildTargets(node, *fixed, other);
        QCOMPARE(other.targetAspectRatio, 1.0f);
        node.split.reset();
        QCOMPARE(failureOf([&] { g.adjustChildTargets(node, *fixed, other); }),
                 QString("InvalidArgument: Required value was null."));
    }

    void priorityMutation()
    {
        auto chain = std::make_shared<BricNode>();
        QCOMPARE(BricPriorityMutation::hangDepth(*chain, 0), 0);
        BricNode root;
        root.split = BricSplit::V;
        root.targetAspectRatio = 1.5f;
        insert(root, std::make_shared<BricNode>());
        insert(root, std::make_shared<BricNode>());
        BricPriorityMutation::updateTargetAspectRatios(root);
        QCOMPARE(root.children[0]->targetAspectRatio, 0.75f);
        root.split = BricSplit::H;
        BricPriorityMutation::updateTargetAspectRatios(root);
        QCOMPARE(root.children[1]->targetAspectRatio, 3.0f);

        // the shallowest leaf gets the highest priority
        auto high = bricPhoto(0, 1.0f, [](auto& c) { c.priority(9); });
        auto low = bricPhoto(1, 2.0f, [](auto& c) { c.priority(1); });
        auto deep = std::make_shared<BricNode>();
        deep->split = BricSplit::H;
        insert(*deep, leafOf(low));
        insert(*deep, leafOf(high));
        auto top = std::make_shared<BricNode>();
        top->split = BricSplit::V;
        insert(*top, leafOf(bricPhoto(2, 1.0f)));
        insert(*top, deep);
        PriorityMap priorities{{high->getId(), 9}, {low->getId(), 1}, {bricPhoto(2, 1.0f)->getId(), 0}};
        BricPriorityMutation::swapNodesByPriority(top, BricPriorityMutation::sortedDescending(priorities));
        QVERIFY(top->children[0]->value->getId() == high->getId());
        QCOMPARE(top->children[0]->aspectRatio, 1.0f);

        // both mutations end, keep every leaf and leave a binary tree
        XorWowRandom random(3);
        auto config = configuration(300, 200, 11);
        generator::DefaultTreeGenerator g(config);
        std::vector<BricItemPtr> items;
        PriorityMap many;
        for (int i = 0; i < 12; ++i) {
            items.push_back(bricPhoto(i, 0.5f + 0.1f * i, [i](auto& c) { c.priority(i); }));
            many.emplace_back(items.back()->getId(), i);
        }
        for (int round = 0; round < 20; ++round) {
            auto t = g.generateTree(items, Size(300, 200), 12, 1.5f);
            t = round % 2 ? BricPriorityMutation::mutateByExpandingRoot(t, many, random)
                          : BricPriorityMutation::mutateByHangPriorityHigher(t, many, random);
            QCOMPARE(filterValidLeafs(*t).size(), size_t(12));
            QVERIFY(isBinaryTree(*t));
        }
    }
};

RK_REGISTER_TEST(TestBricSearchParts)
#include "TestBricSearchParts.moc"
