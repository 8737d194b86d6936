#include <QTest>

#include <cmath>
#include <limits>
#include <random>

#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "base/SafeOperations.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "layout/composition/autolayout/LayoutOperations.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/data/Headline.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/ImageCaption.h"
#include "layout/composition/internal/clustering/CompleteLinkage.h"
#include "layout/composition/internal/clustering/HierarchicalAgglomerativeClusterer.h"
#include "layout/composition/internal/clustering/LayoutClustering.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::internal::clustering;
using tessel::geometry::Rect;
using namespace layouttest;
using namespace tesseltest;

namespace {

// The merging exactly as a plain full-matrix scan does it, to hold the faster
// clusterer against: labels of the elements after merging.
std::vector<size_t> referenceLabels(std::vector<std::vector<double>> d, double threshold, bool& failed)
{
    const size_t n = d.size();
    std::vector<bool> active(n, true);
    std::vector<size_t> labels(n);
    for (size_t i = 0; i < n; ++i)
        labels[i] = i;
    failed = false;
    for (size_t s = 0; n > 1 && s + 1 < n; ++s) {
        double best = std::numeric_limits<double>::infinity();
        long bi = -1, bj = -1;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                if (i != j && active[i] && active[j] && d[i][j] < best) {
                    best = d[i][j];
                    bi = long(i);
                    bj = long(j);
                }
        if (bi < 0) {
            failed = true;
            return labels;
        }
        const size_t lo = size_t(std::min(bi, bj)), hi = size_t(std::max(bi, bj));
        if (d[lo][hi] > threshold)
            break;
        for (size_t k = 0; k < n; ++k)
            if (active[k] && k != lo && k != hi) {
                const double a = d[lo][k], b = d[hi][k];
                d[lo][k] = d[k][lo] = (std::isnan(a) || std::isnan(b)) ? NAN : std::max(a, b);
            }
        active[hi] = false;
        for (size_t k = 0; k < n; ++k)
            d[hi][k] = d[k][hi] = std::numeric_limits<double>::infinity();
        for (auto& l : labels)
            if (l == hi)
                l = lo;
    }
    return labels;
}

std::vector<std::vector<size_t>> groupsOf(const std::vector<size_t>& labels)
{
    std::map<size_t, std::vector<size_t>> m;
    for (size_t i = 0; i < labels.size(); ++i)
        m[labels[i]].push_back(i);
    std::vector<std::vector<size_t>> out;
    for (auto& [k, v] : m)
        out.push_back(v);
    return out;
}

QString brokenLayout(const data::AutoLayout& layout, const data::LayoutDescription& description, float spacing)
{
    const Rect rect = description.getConfiguration().layoutRect();
    // one unit, which a closed seam adds at a padded page edge, and rounding
    const float tolerance = 1.01f;
    const auto& areas = layout.elements();
    for (size_t i = 0; i < areas.size(); ++i) {
        const auto& a = *areas[i];
        if (a.x() < rect.getLeft() - tolerance || a.y() < rect.getTop() - tolerance ||
            a.x() + a.width() > rect.getLeft() + rect.getWidth() + tolerance ||
            a.y() + a.height() > rect.getTop() + rect.getHeight() + tolerance)
            return "outside: " + q(a.toString());
        if (!(a.width() > 0.0f && a.height() > 0.0f))
            return "no size: " + q(a.toString());
        auto* image = dynamic_cast<const data::ImageArea*>(&a);
        if (!image || !image->transformation())
            return "no crop: " + q(a.toString());
        const Rect crop = image->transformation()->cropRect();
        if (crop.getLeft() < -1e-4f || crop.getTop() < -1e-4f || crop.getLeft() + crop.getWidth() > 1.0f + 1e-2f ||
            crop.getTop() + crop.getHeight() > 1.0f + 1e-2f)
            return "crop outside the photo: " + q(a.toString());
        for (size_t j = i + 1; j < areas.size() && spacing > 0.0f; ++j) {
            const auto& b = *areas[j];
            const bool apartX = a.x() + a.width() <= b.x() + 0.01f || b.x() + b.width() <= a.x() + 0.01f;
            const bool apartY = a.y() + a.height() <= b.y() + 0.01f || b.y() + b.height() <= a.y() + 0.01f;
            if (!apartX && !apartY)
                return "overlap: " + q(a.toString() + " / " + b.toString());
        }
    }
    return {};
}

} // namespace

class TestAutoLayoutCreation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagesOverRandomPhotoSets_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("spacing");
        QTest::newRow("square") << 2000.0f << 2000.0f << 20.0f;
        QTest::newRow("A4 portrait") << 2100.0f << 2970.0f << 20.0f;
        QTest::newRow("2:1 without spacing") << 4000.0f << 2000.0f << 0.0f;
    }

    void pagesOverRandomPhotoSets()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, spacing);
        const AutoLayoutCreator creator;
        for (int count : {1, 2, 3, 5, 8, 12}) {
            for (unsigned seed : {1u, 7u}) {
                PageOptions o;
                o.width = width;
                o.height = height;
                o.spacing = spacing;
                o.padding = 30.0f;
                o.seed = seed;
                auto description = page(randomPhotos(count, seed), o);
                auto layout = creator.createAutoLayout(description);
                QCOMPARE(layout->elements().size(), size_t(count));
                QCOMPARE(q(layout->id()), QString("page"));
                const QString broken = brokenLayout(*layout, description, spacing);
                QVERIFY2(broken.isEmpty(), qPrintable(QString("%1 photos, seed %2: %3").arg(count).arg(seed).arg(broken)));
                // the same description gives the same page
                QVERIFY(creator.createAutoLayout(description)->equals(*layout));
            }
        }
    }

    void constraintsReachThePage()
    {
        PageOptions o;
        auto description = data::LayoutDescription::Builder()
                               .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, 2000.0f, 2000.0f, 72.0f,
                                                    [](data::LayoutConfiguration::Builder& b) { b.setSpacing(10); })
                               .layoutItems([](data::LayoutItems::Builder& b) {
                                   b.addImage("a", "m1", 4000, 3000).setMaximumSize("a", 5, 5);
                                   b.addImage("b", "m2", 3000, 4000);
                               })
                               .build();
        auto layout = AutoLayoutCreator().createAutoLayout(description);
        QVERIFY(!layout->constraintsComplied());
        bool found = false;
        for (const auto& a : layout->elements())
            if (a->id() == "a") {
                QVERIFY(!a->constraintsComplied());
                found = true;
            } else {
                QVERIFY(a->constraintsComplied());
            }
        QVERIFY(found);
    }

    void headlinesAndCaptions()
    {
        auto description = data::LayoutDescription::Builder()
                               .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, 2000.0f, 2000.0f, 72.0f,
                                                    [](data::LayoutConfiguration::Builder& b) { b.setSpacing(20); })
                               .layoutItems([](data::LayoutItems::Builder& b) {
                                   b.addImage("a", "m1", 4000, 3000).addImage("b", "m2", 3000, 4000);
                                   b.addHeadline("h", data::HeadlinePosition::ABOVE, 200);
                                   b.addImageCaption("c", "a", data::ImageCaptionPosition::BELOW, 300, 80);
                               })
                               .build();
        auto layout = AutoLayoutCreator().createAutoLayout(description);
        const data::Headline* headline = nullptr;
        const data::ImageCaption* caption = nullptr;
        for (const auto& a : layout->elements()) {
            headline = headline ? headline : dynamic_cast<const data::Headline*>(a.get());
            caption = caption ? caption : dynamic_cast<const data::ImageCaption*>(a.get());
        }
        QVERIFY(headline && caption);
        QCOMPARE(q(caption->referenceId()), QString("a"));
        QCOMPARE(layout->elements().size(), size_t(4));
        // the photos keep clear of the headline's band
        for (const auto& a : layout->elements())
            if (dynamic_cast<const data::ImageArea*>(a.get()))
                QVERIFY(a->y() >= headline->y() + headline->height() - 1.0f || a->y() + a->height() <= headline->y() + 1.0f);
    }

    void emptyAndFailingDescriptions()
    {
        PageOptions o;
        auto empty = page(PhotoSet(), o);
        const AutoLayoutCreator creator;
        auto layout = creator.createAutoLayout(empty);
        QVERIFY(layout->elements().empty() && layout->constraintsComplied());
        QCOMPARE(layout->width(), 2100.0f);
        for (int32_t n : {0, -5, 7, AutoLayoutCreator::VARIANTS_NOT_GIVEN}) {
            auto variants = creator.createAutoLayoutVariants(n, empty);
            QCOMPARE(variants.variants().size(), size_t(1));
            QVERIFY(variants.variants().front()->equals(*layout));
        }
        auto captionsOnly = [](data::LayoutDescription::Builder& b) {
            b.layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, 100.0f, 100.0f, 72.0f,
                                  [](data::LayoutConfiguration::Builder&) {});
            b.layoutItems([](data::LayoutItems::Builder& items) {
                items.addImageCaption("c", "x", data::ImageCaptionPosition::BELOW, 10, 10);
            });
        };
        QCOMPARE(failureOf([&] { creator.createAutoLayoutVariants(3, captionsOnly); }),
                 QString("InvalidArgument: Requires at least a single MediaItem to compute a layout"));
        QVERIFY(failureOf([&] { creator.createAutoLayout(captionsOnly); }).contains("Requires at least a single MediaItem"));
        QCOMPARE(failureOf([&] {
                     creator.createAutoLayout([](data::LayoutDescription::Builder& b) {
                         b.layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, 0.0f, 100.0f, 72.0f,
                                               [](data::LayoutConfiguration::Builder&) {});
                     });
                 }),
                 QString("InvalidArgument: The size of the layout is zero"));
        QCOMPARE(failureOf([&] { creator.createAutoLayoutVariants(-3, page(randomPhotos(4, 3), o)); }),
                 QString("InvalidArgument: Requested element count -3 is less than zero."));
    }

    void variants()
    {
        PageOptions o;
        o.spacing = 20.0f;
        const AutoLayoutCreator creator;
        auto description = page(randomPhotos(5, 11), o);
        auto seven = creator.createAutoLayoutVariants(AutoLayoutCreator::VARIANTS_NOT_GIVEN, description);
        QVERIFY(seven == creator.createAutoLayoutVariants(7, description));
        QVERIFY(!seven.variants().empty() && seven.variants().size() <= 7);
        QVERIFY(creator.createAutoLayoutVariants(0, description).variants().empty());
        auto two = creator.createAutoLayoutVariants(2, description);
        QCOMPARE(two.variants().size(), std::min(size_t(2), seven.variants().size()));
        for (size_t i = 0; i < two.variants().size(); ++i)
            QVERIFY(two.variants()[i]->equals(*seven.variants()[i]));
        // every variant is a sound page, and no two look alike
        for (size_t i = 0; i < seven.variants().size(); ++i) {
            const QString broken = brokenLayout(*seven.variants()[i], description, 20.0f);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
            for (size_t j = 0; j < i; ++j)
                QVERIFY(!seven.variants()[i]->equals(*seven.variants()[j]));
        }
        // one photo: the one layout that fills the page
        auto single = creator.createAutoLayoutVariants(4, page(randomPhotos(1, 2), o));
        QCOMPARE(single.variants().size(), size_t(1));
    }

    void safeEntries()
    {
        using namespace tessel::internal;
        const AutoLayoutCreator creator;
        auto captionsOnly = data::LayoutDescription::Builder()
                                .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, 100.0f, 100.0f, 72.0f,
                                                     [](data::LayoutConfiguration::Builder&) {})
                                .layoutItems([](data::LayoutItems::Builder& items) {
                                    items.addImageCaption("c", "x", data::ImageCaptionPosition::BELOW, 10, 10);
                                })
                                .build();
        QVERIFY(!createAutoLayoutSafety(creator, captionsOnly));
        QVERIFY(checkForException());
        QVERIFY(q(lastError().value_or("")).contains("Requires at least a single MediaItem to compute a layout"));
        QVERIFY(lastStacktrace().has_value());

        // a call that succeeds afterwards leaves both slots empty
        PageOptions o;
        auto good = page(randomPhotos(3, 5), o);
        auto layout = createAutoLayoutSafety(creator, good);
        QVERIFY(layout && !checkForException() && !lastError() && !lastStacktrace());
        QVERIFY(areEqual(*layout, *autoLayout([&](data::LayoutDescription::Builder& b) {
            b.setLayoutConfiguration(good.getConfiguration()).setLayoutItems(good.getItems());
        })));

        QVERIFY(!createAutoLayoutVariantsSafety(creator, -2, good));
        QCOMPARE(q(lastError().value_or("")), QString("InvalidArgument: Requested element count -2 is less than zero."));
        QVERIFY(createAutoLayoutVariantsSafety(creator, 2, good).has_value());
        QVERIFY(!checkForException());
        QVERIFY(areEqual(data::LayoutItemId("a"), data::LayoutItemId("a")));
        auto area = makeImageArea("i", "m", 3, std::nullopt, 1, 2, 3, 4, 0);
        QVERIFY(area->constraintsComplied() && !area->mask());
        // the editor entries: a drag that was never started leaves its failure for the host
        auto editor = createAutoLayoutEditorSafety(layout, tessel::geometry::MeasurementUnit::TENTH_MM, 72.0f);
        QVERIFY(editor && !checkForException());
        auto spacers = getSpacersSafety(*editor, true);
        QVERIFY(spacers && !spacers->empty());
        QVERIFY(getSnapLinesSafety(*editor, data::Axis::VERTICAL).has_value());
        QVERIFY(!translateSpacerSafety(*editor, 5.0f));
        QVERIFY(q(lastError().value_or("")).endsWith("Please initialize the translation"));
        QVERIFY(!getSpacerOfLayoutAreaSafety(*editor, "no such area", data::EdgePosition::LEFT));
        QVERIFY(makeAutoLayout("p", {area}, 0, true, 0, 0, 10, 10, 0)->equals(
            data::AutoLayout("p", {area}, std::nullopt, 0, 0, 10, 10, 0, 0.0f, true)));
    }

    void completeLinkageExamples()
    {
        // A-B and B-C at 0.05, A-C at 0.2: {A, B} and {C}
        DistanceMatrix m(3);
        m.set(1, 0, 0.05);
        m.set(2, 1, 0.05);
        m.set(2, 0, 0.2);
        const CompleteLinkage linkage;
        HierarchicalAgglomerativeClusterer abc(m, linkage);
        abc.cluster(0.1);
        QCOMPARE(abc.clusters(), (std::vector<std::vector<size_t>>{{0, 1}, {2}}));

        for (double d : {0.1, 0.1000001}) {
            DistanceMatrix pair(2);
            pair.set(1, 0, d);
            HierarchicalAgglomerativeClusterer c(pair, linkage);
            c.cluster(0.1);
            QCOMPARE(c.clusters().size(), d == 0.1 ? size_t(1) : size_t(2));
        }
        DistanceMatrix nan(3);
        nan.set(1, 0, NAN);
        nan.set(2, 0, NAN);
        nan.set(2, 1, NAN);
        HierarchicalAgglomerativeClusterer failing(nan, linkage);
        QCOMPARE(failureOf([&] { failing.cluster(0.1); }), QString("InvalidState: Required value was null."));
        QCOMPARE(linkage.computeDissimilarity(-0.0, 0.0, 0, 1, 1, 1), 0.0);
        QVERIFY(!std::signbit(linkage.computeDissimilarity(-0.0, 0.0, 0, 1, 1, 1)));
        QVERIFY(std::isnan(linkage.computeDissimilarity(NAN, 0.3, 0, 1, 1, 1)));
    }

    // The clusterer keeps per-row minima instead of scanning the whole matrix
    // on every merge; it must merge exactly as the full scan does, ties and
    // NaN distances included.
    void clustererMatchesTheFullScan()
    {
        std::mt19937 random(4711);
        const CompleteLinkage linkage;
        for (int round = 0; round < 300; ++round) {
            const size_t n = 1 + random() % 24;
            std::vector<std::vector<double>> d(n, std::vector<double>(n, 0.0));
            DistanceMatrix m(n);
            for (size_t i = 1; i < n; ++i)
                for (size_t j = 0; j < i; ++j) {
                    // coarse values make ties common; a few NaN
                    double v = double(random() % 12) / 40.0;
                    if (random() % 29 == 0)
                        v = NAN;
                    d[i][j] = d[j][i] = v;
                    m.set(i, j, v);
                }
            bool referenceFailed = false;
            const auto expected = groupsOf(referenceLabels(d, 0.1, referenceFailed));
            HierarchicalAgglomerativeClusterer clusterer(m, linkage);
            bool failed = false;
            try {
                clusterer.cluster(0.1);
            } catch (const std::exception&) {
                failed = true;
            }
            QCOMPARE(failed, referenceFailed);
            if (!failed)
                QCOMPARE(clusterer.clusters(), expected);
        }
    }

    // The clustering of real candidates, with its early cut-off of far pairs,
    // keeps exactly the representatives of the plain full-matrix computation.
    void clusteringMatchesTheFullComputation()
    {
        PageOptions o;
        o.spacing = 20.0f;
        for (int count : {3, 6, 9}) {
            auto description = page(randomPhotos(count, unsigned(count)), o);
            auto items = bric::BricItemCreator::createItems(description);
            bric::BlockRecursiveImageComposition search(
                description.getConfiguration().toBricConfiguration(description.getConfiguration().layoutRect().getSize()));
            const auto candidates = search.find(items, true);
            const auto& canvas = description.getConfiguration().getCanvas();
            std::vector<std::vector<Rect>> rects;
            for (const auto& c : candidates)
                rects.push_back(leafRectangles(c, int32_t(canvas.getWidth()), int32_t(canvas.getHeight())));
            std::vector<std::vector<double>> d(candidates.size(), std::vector<double>(candidates.size(), 0.0));
            for (size_t i = 1; i < candidates.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    d[i][j] = d[j][i] = rectListDistance(rects[i], rects[j]);
            bool failed = false;
            std::vector<const bric::BricResult*> expected;
            for (const auto& members : groupsOf(referenceLabels(d, 0.1, failed))) {
                const bric::BricResult* best = &candidates[members.front()];
                for (size_t m : members)
                    if (candidates[m].getLoss() < best->getLoss())
                        best = &candidates[m];
                expected.push_back(best);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [](auto* a, auto* b) { return a->getLoss() < b->getLoss(); });
            const auto actual = clusterLayouts(candidates, 1000, description.getConfiguration());
            QCOMPARE(actual.size(), expected.size());
            for (size_t i = 0; i < actual.size(); ++i)
                QVERIFY(actual[i].getRoot() == expected[i]->getRoot());
        }
    }

    void rectangleDistances()
    {
        const std::vector<Rect> a{Rect(0, 0, 0.5f, 1), Rect(0.5f, 0, 0.5f, 1)};
        const std::vector<Rect> b{Rect(0.5f, 0, 0.5f, 1), Rect(0, 0, 0.5f, 1)};
        QCOMPARE(rectListDistance(a, b), 0.0); // paired by nearest centre, not by position in the list
        QCOMPARE(rectListDistance(a, {Rect(0, 0, 1, 1)}), 0.0);
        QVERIFY(std::isnan(rectListDistance({}, {})));
        const std::vector<Rect> shifted{Rect(0, 0, 0.45f, 1), Rect(0.45f, 0, 0.55f, 1)};
        const double expected = (2.0 * std::sqrt(0.7 * (0.05 * 0.05))) / 2.0 +
                                (2.0 * std::sqrt(0.7 * (0.05 * 0.05) + 0.3 * (0.05 * 0.05))) / 2.0;
        QVERIFY(std::fabs(rectListDistance(a, shifted) - expected) < 1e-6);
    }
};

RK_REGISTER_TEST(TestAutoLayoutCreation)
#include "TestAutoLayoutCreation.moc"
