#include <QTest>

#include <cmath>
#include <sstream>

#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"

using namespace tessel::layout::composition;
using namespace tessel::layout::composition::bric;
using namespace layouttest;
using namespace tesseltest;

namespace {
std::vector<BricResult> search(const data::LayoutDescription& description, bool collectAll)
{
    auto items = BricItemCreator::createItems(description);
    BlockRecursiveImageComposition composition(
        description.getConfiguration().toBricConfiguration(description.getInnerSize()));
    if (!collectAll && items.size() == 1)
        return {composition.compute(items)};
    return collectAll ? composition.find(items, true) : std::vector<BricResult>{composition.compute(items)};
}

// A compact, exact fingerprint of a result: loss and every leaf's rectangle.
std::string fingerprint(const BricResult& result)
{
    std::ostringstream text;
    text.precision(9);
    text << result.getLoss() << (result.compliesHardContraints() ? "+" : "-");
    for (BricNode* leaf : filterValidLeafs(*result.getRoot()))
        text << "|" << leaf->value->getId().getValue() << ":" << leaf->x << "," << leaf->y << "," << leaf->width
             << "," << leaf->height;
    return text.str();
}

struct Case
{
    const char* canvas;
    float width;
    float height;
};

const Case canvases[] = {{"square", 2000.0f, 2000.0f}, {"A4 portrait", 2100.0f, 2970.0f}, {"2:1", 4000.0f, 2000.0f}};

// Checks the geometric promises of one aligned result; returns the first broken one.
QString brokenPromise(const BricResult& result, const PageOptions& o, float w, float h)
{
    const float tolerance = 1.0f;
    auto leaves = filterValidLeafs(*result.getRoot());
    for (BricNode* n : leaves) {
        if (n->x < -tolerance || n->y < -tolerance || n->x + n->width > w + tolerance ||
            n->y + n->height > h + tolerance)
            return "outside: " + q(n->toString());
        if (!o.forceFull && n->value->getConstraints().isFixedAspectRatio() &&
            std::fabs(n->width / n->height / n->value->getAspectRatio() - 1.0f) > 1e-3f)
            return "fixed ratio lost: " + q(n->toString());
    }
    if (o.spacing > 0.0f) {
        for (size_t i = 0; i < leaves.size(); ++i)
            for (size_t j = i + 1; j < leaves.size(); ++j) {
                const BricNode &a = *leaves[i], &b = *leaves[j];
                float iw = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                float ih = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                if (iw > 0.01f && ih > 0.01f)
                    return "overlap: " + q(a.toString()) + " / " + q(b.toString());
            }
        for (BricNode* n : preOrderSequence(*result.getRoot())) {
            if (n->children.size() != 2)
                continue;
            const BricNode &a = *n->children[0], &b = *n->children[1];
            float gap = n->split == BricSplit::V ? b.x - (a.x + a.width) : b.y - (a.y + a.height);
            if (std::fabs(gap - o.spacing) > 0.05f)
                return "gap " + QString::number(gap) + " instead of the spacing";
        }
    }
    if (result.compliesHardContraints()) {
        for (BricNode* n : leaves) {
            if (n->width + o.spacing < 0.1f * w - tolerance || n->height + o.spacing < 0.1f * h - tolerance)
                return "complying but too small: " + q(n->toString());
        }
    }
    return {};
}
} // namespace

class TestBlockRecursiveComposition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void promisesOverRandomPhotoSets_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("spacing");
        QTest::addColumn<bool>("forceFull");
        QTest::addColumn<int>("fixedEvery");
        for (const Case& c : canvases)
            for (float spacing : {0.0f, 20.0f})
                for (bool force : {false, true})
                    for (int fixed : {0, 1000})
                        QTest::addRow("%s spacing %g%s%s", c.canvas, spacing, force ? " stretched" : "",
                                      fixed ? " one fixed ratio" : "")
                            << c.width << c.height << spacing << force << fixed;
    }

    void promisesOverRandomPhotoSets()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        PageOptions o;
        o.width = width;
        o.height = height;
        QFETCH(float, spacing);
        QFETCH(bool, forceFull);
        QFETCH(int, fixedEvery);
        o.spacing = spacing;
        o.forceFull = forceFull;
        o.fixedEvery = fixedEvery;
        for (int count : {1, 2, 3, 5, 8, 12}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                o.seed = 1000 + seed;
                std::vector<BricResult> results;
                QString failure = failureOf([&] { results = search(page(randomPhotos(count, seed), o), false); });
                if (failure != "no failure")
                    QFAIL(qPrintable(QString("%1 photos, seed %2: %3").arg(count).arg(seed).arg(failure)));
                QCOMPARE(results.size(), size_t(1));
                QCOMPARE(filterValidLeafs(*results[0].getRoot()).size(), size_t(count));
                QString broken = brokenPromise(results[0], o, width, height);
                if (!broken.isEmpty())
                    QFAIL(qPrintable(QString("%1 photos, seed %2: %3").arg(count).arg(seed).arg(broken)));
            }
        }
    }

    void everyCandidateKeepsThePromises()
    {
        PageOptions o;
        o.spacing = 15.0f;
        auto results = search(page(randomPhotos(7, 9), o), true);
        QVERIFY(results.size() >= size_t(BlockRecursiveImageComposition::PASSES) / 2);
        bool anyComplies = false;
        for (const auto& r : results) {
            anyComplies = anyComplies || r.compliesHardContraints();
            QString broken = brokenPromise(r, o, o.width, o.height);
            if (!broken.isEmpty())
                QFAIL(qPrintable(broken));
        }
        // once one complies, only complying results are returned
        if (anyComplies)
            for (const auto& r : results)
                QVERIFY(r.compliesHardContraints());
    }

    void sameSeedSameLayouts()
    {
        PageOptions o;
        o.spacing = 10.0f;
        auto description = page(randomPhotos(9, 5), o);
        auto first = search(description, true), second = search(description, true);
        QCOMPARE(first.size(), second.size());
        for (size_t i = 0; i < first.size(); ++i)
            QCOMPARE(q(fingerprint(first[i])), q(fingerprint(second[i])));
        o.seed = 77;
        auto other = search(page(randomPhotos(9, 5), o), false);
        QVERIFY(fingerprint(other[0]) != fingerprint(search(description, false)[0]));
    }

    void goldenLayouts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("seed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("4 photos, seed 32435345") << 4 << qint64(32435345) << QString("0.0358196758+|p100:321.778809,0,1456.44238,955.961548|p101:321.778809,975.961548,1456.44238,955.961548|p102:321.778809,1951.9231,675.384644,1018.0769|p103:1017.16351,1951.9231,761.057678,1018.0769");
        QTest::newRow("7 photos, seed 1") << 7 << qint64(1) << QString("0.108663946+|p101:19.7514648,0,764.782532,1018.04346|p102:19.7514648,1038.0437,764.782532,1147.17383|p103:19.7514648,2205.21753,764.782532,764.782532|p100:804.53418,0,1275.71436,954.285767|p106:804.53418,974.285767,1275.71436,702.500061|p104:804.53418,1696.78589,1275.71436,411.071472|p105:804.53418,2127.85693,1275.71436,842.142944");
        QTest::newRow("12 photos, seed 424242") << 12 << qint64(424242) << QString("0.215096474+|p109:0,263.125732,619.999939,799.582886|p108:640,263.125732,824.999939,799.582886|p104:1485,263.125732,614.999939,799.582886|p100:0,1082.70862,741,799.582886|p103:760.999939,1082.70862,657.000061,799.582886|p106:1438,1082.70862,662,799.582886|p110:0,1902.2915,491.136383,322.753815|p102:511.136353,1902.2915,581.590942,322.753815|p101:1112.72729,1902.2915,987.272766,322.753815|p111:0,2245.04541,618.877014,461.828888|p105:638.877075,2245.04541,613.877075,461.828888|p107:1272.75415,2245.04541,827.245911,461.828888");
    }

    void goldenLayouts()
    {
        QFETCH(int, count);
        QFETCH(qint64, seed);
        PageOptions o;
        o.spacing = 20.0f;
        o.seed = seed;
        auto result = search(page(randomPhotos(count, static_cast<unsigned>(count)), o), false).at(0);
        QTEST(q(fingerprint(result)), "expected");
    }

    void failures()
    {
        BlockRecursiveImageComposition composition(
            page(randomPhotos(1, 1), PageOptions()).getConfiguration().toBricConfiguration(tessel::geometry::Size(10, 10)));
        QCOMPARE(failureOf([&] { composition.compute({}); }),
                 QString("InvalidArgument: Requires at least a single MediaItem to compute a layout"));
        // a spacing wider than the page can hold is reported, not answered with an empty layout
        PageOptions o;
        o.width = 100;
        o.height = 100;
        o.spacing = 60.0f;
        QVERIFY(failureOf([&] { search(page(randomPhotos(6, 2), o), false); })
                    .startsWith("InvalidState: Something went wrong. The placeholders width and height have to be bigger than 0"));
    }

    void singlePhotoFillsTheCanvas()
    {
        PageOptions o;
        o.width = 3000;
        o.height = 2000;
        PhotoSet portrait{{{2000, 4000}}};
        auto result = search(page(portrait, o), false).at(0);
        QVERIFY(result.compliesHardContraints());
        QCOMPARE(result.getRoot()->height, 2000.0f);
        QCOMPARE(result.getRoot()->width, 1000.0f);
        QCOMPARE(result.getRoot()->x, 1000.0f);
    }
};

RK_REGISTER_TEST(TestBlockRecursiveComposition)
#include "TestBlockRecursiveComposition.moc"
