#include <QTest>

#include <map>
#include <random>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "base/SafeOperations.h"
#include "distribution/PhotoDistributor.h"
#include "distribution/data/PageConstraintsBuilder.h"
#include "distribution/internal/CuratedMediaItemClustering.h"
#include "distribution/internal/PageDistributor.h"

using namespace tessel;
using namespace tessel::curation;
using namespace curationtest;
using namespace tesseltest;
namespace dist = tessel::layout::distribution;
using dist::data::Page;
using dist::data::PageConstraints;
using dist::internal::data::Cluster;
using dist::internal::data::PageConstraintsExtended;
using Model = tessel::internal::distancemetrics::WeightedDistanceModel;

namespace {

CuratedMediaItemPtr at(const std::string& id, int64_t t, const std::string& moment = "m")
{
    return curated(id, t, [&](CuratedMediaItemBuilder& b) { b.setMomentId(data::MomentId(moment)); });
}

std::vector<data::MediaItemPtr> asMedia(const CuratedMediaItemList& items)
{
    return {items.begin(), items.end()};
}

QString pagesText(const std::vector<Page>& pages)
{
    QStringList parts;
    for (const auto& page : pages)
        parts << joined(idsOf(page.mediaItems()));
    return parts.join('|');
}

QString doublePagesText(const std::vector<dist::data::DoublePage>& pages)
{
    QStringList parts;
    for (const auto& page : pages)
        parts << joined(idsOf(page.leftPage().mediaItems())) + "/" + joined(idsOf(page.rightPage().mediaItems()));
    return parts.join('|');
}

// A collection of outings: bursts of shots minutes apart, moments hours apart.
CuratedMediaItemList collection(unsigned seed, int count)
{
    std::mt19937 random(seed);
    CuratedMediaItemList items;
    int64_t t = baseTime;
    int moment = 0;
    for (int i = 0; i < count; ++i) {
        if (random() % 6 == 0) {
            t += hour * (1 + static_cast<int64_t>(random() % 48));
            ++moment;
        } else {
            t += minute * (1 + static_cast<int64_t>(random() % 10));
        }
        items.push_back(at("p" + std::to_string(i), t, "m" + std::to_string(moment)));
    }
    std::shuffle(items.begin(), items.end(), random);
    return items;
}

} // namespace

class TestPhotoDistribution : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageArithmetic_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("startLeft");
        QTest::addColumn<int>("pageSlots");
        QTest::addColumn<int>("doublePages");
        QTest::addColumn<int>("unusable");
        QTest::addColumn<bool>("endsRight");
        QTest::newRow("4 from the right") << 4 << false << 6 << 3 << 2 << false;
        QTest::newRow("4 from the left") << 4 << true << 4 << 2 << 0 << true;
        QTest::newRow("5 from the right") << 5 << false << 6 << 3 << 1 << true;
        QTest::newRow("1 from the right") << 1 << false << 2 << 1 << 1 << true;
    }

    void pageArithmetic()
    {
        QFETCH(int, pages);
        QFETCH(bool, startLeft);
        QFETCH(int, pageSlots);
        QFETCH(int, doublePages);
        QFETCH(int, unusable);
        QFETCH(bool, endsRight);
        const PageConstraintsExtended x(PageConstraints(pages, 4, startLeft), 20);
        QCOMPARE(x.countOfPageSlots(), pageSlots);
        QCOMPARE(x.countOfDoublePages(), doublePages);
        QCOMPARE(x.countOfUnusablePages(), unusable);
        QCOMPARE(x.endsOnRightPage(), endsRight);
        QCOMPARE(x.countOfPageSlots() - x.countOfUnusablePages(), pages);
    }

    void constraintsValues()
    {
        const PageConstraints left(4, 8, true);
        const PageConstraints right(4, 8, false);
        QVERIFY(!(left == right));
        QCOMPARE(q(left.toString()), q(right.toString()));
        QCOMPARE(q(left.toString()), QString("PageConstraints(countOfPages=4, maxMediaItemsPerPage=8)"));
        QVERIFY(dist::data::PageConstraintsBuilder(4).build() == right);
        QVERIFY(dist::data::PageConstraintsBuilder(4).setStartOnLeftPage(true).setMaxMediaItemsPerPage(8).build() == left);
    }

    void requiredDoublePages()
    {
        const PageConstraintsExtended sparse(PageConstraints(2, 4, true), 3);
        Cluster one({curated("a")}, 0, true, true);
        QCOMPARE(one.requiredDoublePages(sparse), 1);
        one.setAdditionalDoublePages(-5);
        QCOMPARE(one.requiredDoublePages(sparse), 1);

        const PageConstraintsExtended x(PageConstraints(4, 3, true), 10);
        CuratedMediaItemList ten;
        for (int i = 0; i < 10; ++i)
            ten.push_back(curated("p" + std::to_string(i)));
        QCOMPARE(Cluster(ten, 0, true, true).requiredDoublePages(x), 2);
        QCOMPARE(Cluster(ten, 0, false, true).requiredDoublePages(x), 3);
        QVERIFY(Cluster(ten, 0, false, true).isFullDoublePage(3, 10));
        QVERIFY(!Cluster(ten, 0, false, true).isFullDoublePage(0, 10));
    }

    void sizeFactors()
    {
        using dist::internal::PageDistributor;
        QCOMPARE(PageDistributor::pageSizeFactor(6, 4.0), 2.0);
        QCOMPARE(PageDistributor::pageSizeFactor(4, 4.0), 1.0);
        const Cluster full({curated("a"), curated("b")}, 0, true, true);
        QCOMPARE(PageDistributor::doublePageSizeFactor(full, 4.0)(1, 7), 3.0);
        QVERIFY(std::fabs(PageDistributor::doublePageSizeFactor(full, 3.0)(1, 3) - 2.0128) < 1e-3);
        QVERIFY(std::fabs(PageDistributor::pageSizeFactor(1, 1.5) - 1.5064) < 1e-3);
    }

    void timeWeightedDistance()
    {
        const auto a = at("a", baseTime);
        const CuratedMediaItemList items{a, at("b", baseTime + 3 * hour - minute), at("c", baseTime + 3 * hour),
                                         at("d", baseTime + 6 * hour)};
        const Model model(asMedia(items));
        using dist::internal::CuratedMediaItemClustering;
        for (const auto& [other, factor] : std::vector<std::pair<CuratedMediaItemPtr, double>>{{items[1], 1.0}, {items[2], 2.0}, {items[3], 3.0}})
            QCOMPARE(CuratedMediaItemClustering::timeWeightedDistance(*a, model, *other), factor * model.distance(*a, *other));
    }

    void leftAndRight()
    {
        const auto a = at("a", baseTime);
        const auto b = at("b", baseTime + minute);
        const auto c = at("c", baseTime + hour);
        const CuratedMediaItemList items{a, b, c};
        const Model model(asMedia(items));
        const dist::internal::PageDistributor distributor(model);
        const PageConstraintsExtended x(PageConstraints(2, 2, true), 3);
        QCOMPARE(pagesText(distributor.distributeToLeftAndRight(items, x, false, false)), QString("a,b|c"));
        QCOMPARE(pagesText(distributor.distributeToLeftAndRight({a}, x, false, false)), QString("|a"));
        QCOMPARE(pagesText(distributor.distributeToLeftAndRight({}, x, false, false)), QString("|"));
        QCOMPARE(pagesText(distributor.distributeToLeftAndRight(items, x, true, false)), QString("a,b,c"));
        QCOMPARE(failureOf([&] {
                     distributor.calculateEnergy({a}, {0, 1}, [](int32_t, int32_t) { return false; },
                                                 [](int32_t, int32_t) { return 1.0; });
                 }),
                 QString("InvalidState: Invalid energy value"));
    }

    void fewItems()
    {
        const dist::PhotoDistributor distributor;
        QVERIFY(distributor.distribute({}, PageConstraints(4, 8, false)).empty());
        QVERIFY(distributor.distributeToPages({}, PageConstraints(4, 8, false)).empty());
        const CuratedMediaItemList three{at("3", baseTime + 2), at("1", baseTime), at("2", baseTime + 1)};
        QCOMPARE(pagesText(distributor.distributeToPages(three, PageConstraints(10, 8, false))), QString("1|2|3"));
        QCOMPARE(doublePagesText(distributor.distribute(three, PageConstraints(10, 8, false))), QString("/1|2/3|/"));
        const CuratedMediaItemList four{at("d", baseTime), at("c", baseTime), at("b", baseTime), at("a", baseTime)};
        QCOMPARE(doublePagesText(distributor.distribute(four, PageConstraints(4, 8, true))), QString("/a|b/c|d/"));
    }

    void pageLimitIsRaisedToFit()
    {
        CuratedMediaItemList ten;
        for (int i = 0; i < 10; ++i)
            ten.push_back(at("p" + std::to_string(i), baseTime + i * minute));
        const auto pages = dist::PhotoDistributor().distributeToPages(ten, PageConstraints(4, 2, false));
        QCOMPARE(pages.size(), size_t(4));
        for (const auto& page : pages)
            QVERIFY(page.mediaItems().size() <= 3);
    }

    void pageCountMustBePositive_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }

    void pageCountMustBePositive()
    {
        QFETCH(int, pages);
        const dist::PhotoDistributor distributor;
        const CuratedMediaItemList items{at("a", baseTime), at("b", baseTime + minute)};
        const QString expected = QString("InvalidArgument: Count of pages must be greater than 0 but was %1.").arg(pages);
        QCOMPARE(failureOf([&] { distributor.distributeToPages(items, PageConstraints(pages, 8, false)); }), expected);
        QCOMPARE(failureOf([&] { distributor.distribute(items, PageConstraints(pages, 8, false)); }), expected);
        QCOMPARE(failureOf([&] { PageConstraintsExtended(PageConstraints(pages, 8, false), 2); }), expected);
        QVERIFY(!dist::distributeSafety(distributor, items, PageConstraints(pages, 8, false)));
        QCOMPARE(q(tessel::internal::lastError().value_or("")), expected);
        QVERIFY(dist::distributeToPagesSafety(distributor, items, PageConstraints(2, 8, false)).has_value());
        QVERIFY(!tessel::internal::checkForException());
    }

    void everyItemOnceOnExactlyTheAskedPages_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("startLeft");
        unsigned seed = 1;
        for (int items : {7, 30, 120, 400})
            for (int pages : {2, 5, 12, 26, 61})
                for (bool startLeft : {false, true}) {
                    const int maximum = static_cast<int>(seed % 3) * 3 + 2;
                    QTest::addRow("%d items, %d pages, max %d, %s", items, pages, maximum, startLeft ? "left" : "right")
                        << seed++ << items << pages << maximum << startLeft;
                }
        QTest::newRow("one moment") << 99u << 50 << 9 << 4 << false;
    }

    void everyItemOnceOnExactlyTheAskedPages()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, items);
        QFETCH(int, pages);
        QFETCH(int, maximum);
        QFETCH(bool, startLeft);
        CuratedMediaItemList input = collection(seed, items);
        if (QByteArray(QTest::currentDataTag()) == "one moment")
            for (auto& item : input)
                item = curated(item->id().value(), item->timestamp());
        const dist::PhotoDistributor distributor;
        const PageConstraints constraints(pages, maximum, startLeft);
        const auto result = distributor.distributeToPages(input, constraints);
        const int expectedPages = std::min(pages, items);
        QCOMPARE(static_cast<int>(result.size()), expectedPages);
        std::map<const CuratedMediaItem*, int> seen;
        for (const auto& page : result)
            for (const auto& item : page.mediaItems())
                ++seen[item.get()];
        QCOMPARE(static_cast<int>(seen.size()), items);
        for (const auto& item : input)
            QCOMPARE(seen[item.get()], 1);

        const auto spreads = distributor.distribute(input, constraints);
        QCOMPARE(static_cast<int>(spreads.size()), (expectedPages + 2 + expectedPages % 2) / 2);
        QVERIFY(spreads.front().leftPage().mediaItems().empty());
        QVERIFY(spreads.back().rightPage().mediaItems().empty());
    }
};

RK_REGISTER_TEST(TestPhotoDistribution)
#include "TestPhotoDistribution.moc"
