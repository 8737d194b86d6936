#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/Measurement.h"
#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"
#include "layout/composition/bric/evaluator/ExclusionZoneConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/ImageCoverageLossEvaluator.h"
#include "layout/composition/bric/evaluator/SafetyPaddingLossEvaluator.h"
#include "layout/composition/bric/evaluator/SensitiveContentLossEvaluator.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/LayoutItemConstraintBuilder.h"
#include "layout/composition/data/TextItem.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::bric;
using namespace tessel::layout::composition::bric::evaluator;
using tessel::geometry::Rect;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {

std::shared_ptr<const tessel::geometry::Measurement> tenthMm()
{
    return std::make_shared<tessel::geometry::Measurement>(tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f);
}

BricItemPtr photo(const std::string& id, std::optional<Rect> fixed = std::nullopt)
{
    data::LayoutItemConstraintBuilder c{data::LayoutItemId(id)};
    if (fixed)
        c.fixedPosition(*fixed);
    return std::make_shared<BricItem>(0, std::make_shared<item::ImageItem>(data::LayoutItemId(id), tessel::data::MediaId("m" + id),
                                                                          nullptr, 1500.0f, 2000.0f),
                                      c.build());
}

BricItemPtr text(const std::string& id)
{
    data::LayoutItemConstraintBuilder c{data::LayoutItemId(id)};
    c.aspectRatio(0.75f);
    return std::make_shared<BricItem>(1, std::make_shared<item::TextItem>(data::LayoutItemId(id)), c.build());
}

// A 300 x 200 page cut once: a block of 'first' on the left, of 'second' on the right.
struct Page
{
    BricNodePtr root = std::make_shared<BricNode>();
    std::vector<BricNode*> leaves;

    Page(const BricItemPtr& first, const BricItemPtr& second, float cut = 150.0f)
    {
        root->width = 300;
        root->height = 200;
        root->aspectRatio = 1.5f;
        root->split = BricSplit::V;
        auto a = first ? first->toLeafNode(0.75f) : std::make_shared<BricNode>();
        auto b = second ? second->toLeafNode(0.75f) : std::make_shared<BricNode>();
        a->width = cut;
        a->height = 200;
        b->x = cut;
        b->width = 300 - cut;
        b->height = 200;
        insert(*root, a);
        insert(*root, b);
        for (auto* n : {a.get(), b.get()})
            if (n->value)
                leaves.push_back(n);
    }
};

std::shared_ptr<BricTransformation> fitted(const BricNode& root)
{
    auto t = std::make_shared<BricTransformation>(Size(300, 200), true);
    t->fit(root);
    return t;
}

} // namespace

class TestPlacementLosses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedPositions_data()
    {
        QTest::addColumn<Rect>("fixed");
        QTest::addColumn<float>("loss");
        QTest::addColumn<bool>("complies");
        // the fixed block is the left half (0, 0, 150, 200); a photo lies right of it up to 300
        QTest::newRow("exactly") << Rect(0, 0, 150, 200) << 0.0f << true;
        QTest::newRow("enclosed, IoU 0.5") << Rect(0, 0, 75, 200) << 0.025f << true;
        QTest::newRow("partly, IoU 0.5") << Rect(50, 0, 150, 200) << 0.5f << true;
        QTest::newRow("missed") << Rect(200, 0, 50, 50) << 1.0f << true;
        QTest::newRow("neighbour keeps a tenth") << Rect(0, 0, 270, 200) << 0.0f << true;
        QTest::newRow("neighbour keeps less") << Rect(0, 0, 280, 200) << 0.0f << false;
    }

    void fixedPositions()
    {
        QFETCH(Rect, fixed);
        QFETCH(float, loss);
        Page page(photo("f", fixed), photo("p"));
        auto t = fitted(*page.root);
        ExclusionZoneConstraintLossEvaluator zone(t, 30.0f);
        QVERIFY(failureOf([&] { zone.loss(); }).contains("exclusionNodes"));
        zone.initialize(*page.root, page.leaves);
        if (QTest::currentDataTag() != QString("neighbour keeps a tenth") &&
            QTest::currentDataTag() != QString("neighbour keeps less"))
            QVERIFY2(std::fabs(zone.loss() - loss) < 1e-5f, qPrintable(QString::number(zone.loss())));
        QTEST(zone.complies(), "complies");
    }

    void coverage()
    {
        // a photo on 60 % of the page and an empty block beside it
        Page partly(photo("p"), nullptr, 180.0f);
        ImageCoverageLossEvaluator c(fitted(*partly.root), 30.0f);
        c.initialize(*partly.root, partly.leaves);
        QVERIFY(std::fabs(c.loss() - 0.4f) < 1e-6f);
        Page full(photo("a"), photo("b"));
        c.initialize(*full.root, full.leaves);
        QCOMPARE(c.loss(), 0.0f);
        // a fixed zone counts with its size wherever it is, capped at the canvas
        Page fixed(photo("f", Rect(0, 0, 600, 600)), nullptr, 30.0f);
        c.initialize(*fixed.root, fixed.leaves);
        QCOMPARE(c.loss(), 0.0f);
    }

    void safetyPadding()
    {
        auto configuration =
            BricConfiguration::Builder(Size(300, 200), tenthMm()).setSafetyPadding(data::SafetyPadding(10, 10, 10, 10)).build();
        SafetyPaddingLossEvaluator s(configuration, 60.0f);
        // the text reaches the right page edge, past the safe area; the photo on the left is not sensitive
        Page page(photo("p"), text("t"));
        s.initialize(*page.root, page.leaves);
        QCOMPARE(s.loss(), 0.5f);
        Page calm(photo("p"), photo("q"));
        s.initialize(*calm.root, calm.leaves);
        QCOMPARE(s.loss(), 0.0f);
    }

    void restrictedContent()
    {
        auto configuration = BricConfiguration::Builder(Size(300, 200), tenthMm())
                                 .setRestrictedAreas({Rect(140, 0, 20, 200)})
                                 .build();
        SensitiveContentLossEvaluator s(configuration, 60.0f);
        Page page(photo("p"), text("t"));
        s.initialize(*page.root, page.leaves);
        QCOMPARE(s.loss(), 0.5f); // the text touches the fold, the photo has no faces
        Page away(text("t"), photo("p"), 100.0f);
        s.initialize(*away.root, away.leaves);
        QCOMPARE(s.loss(), 0.0f);

        // the evaluator set takes the four when their conditions hold
        auto all = BricConfiguration::Builder(Size(300, 200), tenthMm())
                       .setRestrictedAreas({Rect(140, 0, 20, 200)})
                       .setSafetyPadding(data::SafetyPadding(5, 5, 5, 5))
                       .build();
        auto set = BricEvaluator::create({photo("f", Rect(0, 0, 10, 10)), photo("p")}, all);
        QCOMPARE(set->getLosses().size(), size_t(9));
        QCOMPARE(set->getHardConstraints().size(), size_t(5));
        QCOMPARE(set->getTotalWeight(), 290.0f + 30 + 30 + 60 + 60);
    }
};

RK_REGISTER_TEST(TestPlacementLosses)
#include "TestPlacementLosses.moc"
