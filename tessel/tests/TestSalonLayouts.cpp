#include <QTest>

#include <cmath>

#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/Measurement.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/bric/evaluator/SalonLayoutConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"
#include "layout/composition/bric/generator/ElegantTreeGenerator.h"
#include "layout/composition/bric/generator/SalonTreeGenerator.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/LayoutItemConstraintBuilder.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::bric;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {

BricConfiguration salonConfiguration(int64_t seed)
{
    return BricConfiguration::Builder(
               Size(300, 400), std::make_shared<tessel::geometry::Measurement>(tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f))
        .setSeed(seed)
        .setLayoutType(data::LayoutType::Salon())
        .build();
}

// Two blocks side by side under a V cut, their locations computed.
struct Cut
{
    BricNodePtr root = std::make_shared<BricNode>();
    BricNodePtr first = std::make_shared<BricNode>();
    BricNodePtr second = std::make_shared<BricNode>();

    Cut(float w, float h, float firstWidth, BricSplit split = BricSplit::V)
    {
        root->width = w;
        root->height = h;
        root->split = split;
        root->location = std::make_shared<Location>();
        insert(*root, first);
        insert(*root, second);
        if (split == BricSplit::V) {
            first->width = firstWidth;
            first->height = h;
            second->x = firstWidth;
            second->width = w - firstWidth;
            second->height = h;
        } else {
            first->width = w;
            first->height = firstWidth;
            second->y = firstWidth;
            second->width = w;
            second->height = h - firstWidth;
        }
        util::BricLayoutUtils::updateLocations(*root);
    }
};

} // namespace

class TestSalonLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void splitCounts()
    {
        auto c = salonConfiguration(5);
        generator::SalonTreeGenerator g(c);
        for (int i = 0; i < 200; ++i) {
            const int32_t k = g.splitCount(10);
            QVERIFY2(k >= 3 && k <= 6, qPrintable(QString::number(k)));
        }
    }

    void placeholdersKeepTheRatio()
    {
        // over many draws: a corner leaf becomes a cut whose two parts combine to the old ratio
        for (int64_t seed = 1; seed < 60; ++seed) {
            auto c = salonConfiguration(seed);
            generator::SalonTreeGenerator g(c);
            auto root = std::make_shared<BricNode>();
            root->aspectRatio = 0.75f;
            root->location = std::make_shared<Location>(true, false, true, false, 1, 1, 0); // top-left corner
            g.extendWithPlaceholder(*root, root->location);
            if (root->isLeaf())
                continue; // the first draw was above 0.8
            const BricNode& a = *root->children[0];
            const BricNode& b = *root->children[1];
            QVERIFY(!a.value && a.isLeaf()); // at the top-left corner the gap comes first
            QVERIFY(b.containsPosition && root->containsPosition);
            const float combined = *root->split == BricSplit::V ? a.aspectRatio + b.aspectRatio
                                                                : 1.0f / (1.0f / a.aspectRatio + 1.0f / b.aspectRatio);
            QVERIFY(std::fabs(combined - 0.75f) < 1e-5f);
            QCOMPARE(a.targetAspectRatio, a.aspectRatio);
        }
    }

    void gapPenalties()
    {
        bric::evaluator::SalonLayoutConstraintLossEvaluator e(100.0f);
        QVERIFY(failureOf([&] { e.loss(); }).contains("pairs"));

        // a gap in the top-right corner half as wide as its neighbour, not as high as the page
        Cut page(300, 400, 300, BricSplit::H);
        Cut top(300, 100, 200);
        // graft the upper cut into the page: photo on the left, gap on the right
        data::LayoutItemConstraintBuilder constraints{data::LayoutItemId("p")};
        data::LayoutItemPtr image =
            std::make_shared<item::ImageItem>(data::LayoutItemId("p"), tessel::data::MediaId("m"), nullptr, 200.0f, 100.0f);
        auto photoItem = std::make_shared<BricItem>(0, image, constraints.build());
        BricNodePtr upper = page.root->children[0];
        upper->split = BricSplit::V;
        auto photo = photoItem->toLeafNode(2.0f);
        photo->width = 200;
        photo->height = 100;
        auto gap = std::make_shared<BricNode>();
        gap->x = 200;
        gap->width = 100;
        gap->height = 100;
        insert(*upper, photo);
        insert(*upper, gap);
        page.root->children[1]->value = photoItem; // the lower block is a photo too
        util::BricLayoutUtils::updateLocations(*page.root);
        e.initialize(*page.root, {});
        e.update();
        // 0.8 at the edge, + 0.5 wider than a fifth of its neighbour; the photos reach all four edges: + 1
        QVERIFY(std::fabs(e.loss() - 2.3f) < 1e-5f);
        QVERIFY(e.complies());

        // no gaps: no verdict, NaN loss
        Cut plain(300, 400, 150);
        plain.first->value = photoItem;
        plain.second->value = photoItem;
        e.initialize(*plain.root, {});
        QVERIFY(!e.complies());
        QVERIFY(std::isnan(e.loss()));
    }

    void elegantInsets()
    {
        auto c = salonConfiguration(3);
        generator::ElegantTreeGenerator g(c);
        auto t = std::make_shared<BricTransformation>(Size(300, 400), false);
        Cut page(300, 400, 150);
        t->fit(*page.root);
        g.setTransformation(t);
        // a strip of at most one tree unit is ignored and leaves the block alone
        QVERIFY(!g.insetBlock(*page.first, data::Padding(0.5f, 0, 0, 0), BricSplit::V, true));
        QVERIFY(page.first->isLeaf());
        // a strip of 30 on the left: the block keeps its place, its content moves right
        BricNode* inner = g.insetBlock(*page.first, data::Padding(30, 0, 0, 0), BricSplit::V, true);
        QVERIFY(inner);
        QCOMPARE(page.first->children.size(), size_t(2));
        QCOMPARE(inner->x, 30.0f);
        QCOMPARE(inner->width, 120.0f);
        QCOMPARE(page.first->children[0]->width, 30.0f);
        // only horizontal paddings: the corner blocks are cut across
        QVERIFY(g.cornerSplit(data::Padding(0, 20, 0, 20), data::LayoutPosition::TOP_LEFT) == BricSplit::H);
        QVERIFY(g.cornerSplit(data::Padding(20, 0, 0, 0), data::LayoutPosition::TOP_LEFT) == BricSplit::V);
    }

    void elegantVariants()
    {
        layouttest::PageOptions o;
        o.spacing = 20.0f;
        auto plain = layouttest::page(layouttest::randomPhotos(5, 8), o);
        auto elegant = plain.modifyConfiguration([](data::LayoutConfiguration::Builder& b) {
            b.setLayoutType(data::LayoutType::Elegant({data::Padding(150.0f), data::Padding(0.0f, 200.0f, 0.0f, 200.0f)}));
        });
        auto variants = AutoLayoutCreator().createAutoLayoutVariants(4, elegant);
        QVERIFY(!variants.variants().empty() && variants.variants().size() <= 4);
        bool inset = false;
        for (const auto& layout : variants.variants()) {
            QCOMPARE(layout->elements().size(), size_t(5));

            for (const auto& a : layout->elements()) {
                QVERIFY(a->x() >= -1 && a->x() + a->width() <= 2101);
                QVERIFY(a->y() >= -1 && a->y() + a->height() <= 2971);
            }
        }
        // the search offers inset variants for both paddings, each with its padding's position
        {
            auto items = BricItemCreator::createItems(elegant);
            BlockRecursiveImageComposition search(elegant.getConfiguration().toBricConfiguration(elegant.getInnerSize()));
            bool second = false;
            for (const auto& r : search.find(items, true)) {
                second = second || r.getIndex() == 1;
                for (BricNode* leaf : flatten(*r.getRoot()))
                    inset = inset || (!leaf->value && leaf->containsPosition);
            }
            QVERIFY(second);
        }
        QVERIFY(inset);
        // a padding of zeros gives no inset: the result stays alone with index 0
        auto zero = plain.modifyConfiguration(
            [](data::LayoutConfiguration::Builder& b) { b.setLayoutType(data::LayoutType::Elegant({data::Padding(0.0f)})); });
        auto items = BricItemCreator::createItems(zero);
        BlockRecursiveImageComposition composition(zero.getConfiguration().toBricConfiguration(zero.getInnerSize()));
        for (const auto& r : composition.find(items, true))
            QCOMPARE(r.getIndex(), 0);
    }

    // Many small blocks beside gaps: snapping the bars must never leave a block without size.
    void crowdedSalonPagesKeepTheirSizes()
    {
        const AutoLayoutCreator creator;
        for (int count = 15; count <= 22; ++count) {
            layouttest::PageOptions o;
            o.spacing = 20.0f;
            o.padding = 30.0f;
            o.seed = count;
            auto salon = layouttest::page(layouttest::randomPhotos(count, unsigned(count)), o)
                             .modifyConfiguration([](data::LayoutConfiguration::Builder& b) {
                                 b.setLayoutType(data::LayoutType::Salon());
                             });
            const auto layout = creator.createAutoLayout(salon);
            for (const auto& a : layout->elements())
                QVERIFY2(a->width() > 0.0f && a->height() > 0.0f, qPrintable(q(a->toString())));
        }
    }

    void salonPages()
    {
        const AutoLayoutCreator creator;
        for (int count : {2, 4, 7}) {
            layouttest::PageOptions o;
            o.spacing = 20.0f;
            o.seed = count;
            auto plain = layouttest::page(layouttest::randomPhotos(count, 3), o);
            auto salon = plain.modifyConfiguration(
                [](data::LayoutConfiguration::Builder& b) { b.setLayoutType(data::LayoutType::Salon()); });
            auto layout = creator.createAutoLayout(salon);
            QCOMPARE(layout->elements().size(), size_t(count));
            const auto rect = salon.getConfiguration().layoutRect();
            float covered = 0.0f;
            const auto& areas = layout->elements();
            for (size_t i = 0; i < areas.size(); ++i) {
                const auto& a = *areas[i];
                QVERIFY(a.x() >= rect.getLeft() - 1 && a.x() + a.width() <= rect.getLeft() + rect.getWidth() + 1);
                QVERIFY(a.y() >= rect.getTop() - 1 && a.y() + a.height() <= rect.getTop() + rect.getHeight() + 1);
                covered += a.width() * a.height();
                for (size_t j = 0; j < i; ++j) {
                    const auto& b = *areas[j];
                    const bool apart = a.x() + a.width() <= b.x() + 0.01f || b.x() + b.width() <= a.x() + 0.01f ||
                                       a.y() + a.height() <= b.y() + 0.01f || b.y() + b.height() <= a.y() + 0.01f;
                    QVERIFY(apart);
                }
            }
            QVERIFY(covered < rect.getWidth() * rect.getHeight());
            QVERIFY(creator.createAutoLayout(salon)->equals(*layout));
        }
    }
};

RK_REGISTER_TEST(TestSalonLayouts)
#include "TestSalonLayouts.moc"
