#include <QTest>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "curation/CuratorBuilder.h"
#include "curation/internal/ranking/CoverRanking.h"
#include "curation/internal/ranking/MediaRanking.h"
#include "curation/internal/tree/SelectionTreeFunctions.h"

using namespace tessel;
using namespace tessel::curation;
using namespace tessel::curation::internal::tree;
using namespace tessel::curation::internal::ranking;
using namespace curationtest;
using namespace tesseltest;

namespace {

CuratedMediaItemList photos(const std::string& prefix, int count, int64_t start = baseTime, int64_t step = second)
{
    CuratedMediaItemList items;
    for (int i = 0; i < count; ++i)
        items.push_back(curated(prefix + std::to_string(i), start + i * step));
    return items;
}

std::unique_ptr<Node> leaf(CuratedMediaItemList items, float share)
{
    return std::make_unique<Node>(std::move(items), Node::ItemComparator(compareByMediaRankingStrategy),
                                  toStrategy(PickStrategyLeaf::PICK_BY_MEDIA_SCORE), share);
}

// The first letter of the id of every photo the node gives.
QString walk(Node& node)
{
    QString order;
    while (auto item = node.next())
        order += QChar(item->id().value()[0]);
    return order;
}

Node parentOf(const std::vector<int>& sizes, PickStrategy strategy)
{
    int total = 0;
    for (int size : sizes)
        total += size;
    std::vector<std::unique_ptr<Node>> children;
    for (size_t i = 0; i < sizes.size(); ++i)
        children.push_back(leaf(photos(std::string(1, static_cast<char>('A' + i)), sizes[i]),
                                static_cast<float>(sizes[i]) / static_cast<float>(total)));
    return Node(std::move(children), compareByRelevantMediaSize, toStrategy(strategy), 1.0f);
}

QString order(const Ranking& ranking)
{
    return joined(idsOf(ranking.value()));
}

} // namespace

class TestSelectionTreeAndRanking : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pickRules_data()
    {
        QTest::addColumn<std::vector<int>>("sizes");
        QTest::addColumn<int>("strategy");
        QTest::addColumn<QString>("order");
        QTest::newRow("round robin 3 1") << std::vector<int>{3, 1} << 0 << "ABAA";
        QTest::newRow("round robin 6 2 2") << std::vector<int>{6, 2, 2} << 0 << "ABCABCAAAA";
        QTest::newRow("equal distribution 6 2 2") << std::vector<int>{6, 2, 2} << 1 << "ABCAABCAAA";
        QTest::newRow("one child") << std::vector<int>{4} << 1 << "AAAA";
    }

    void pickRules()
    {
        QFETCH(std::vector<int>, sizes);
        QFETCH(int, strategy);
        QFETCH(QString, order);
        Node node = parentOf(sizes, static_cast<PickStrategy>(strategy));
        QCOMPARE(walk(node), order);
        QVERIFY(!node.next());
        QVERIFY(!node.peekDeep());
    }

    void nodeOrderKeys()
    {
        // Equal keys keep the order of construction.
        std::vector<std::unique_ptr<Node>> children;
        children.push_back(leaf(photos("B", 2), 0.5f));
        children.push_back(leaf(photos("A", 2), 0.5f));
        Node tie(std::move(children), compareByRelevantMediaSize, pickByRoundRobin, 1.0f);
        QCOMPARE(walk(tie), QString("BABA"));

        // A node without photos has no highest score and comes last.
        std::vector<std::unique_ptr<Node>> scored;
        scored.push_back(leaf({}, 0.0f));
        scored.push_back(leaf({curated("L", baseTime, [](CuratedMediaItemBuilder& b) { b.setAestheticsScore(0.2f); })}, 0.5f));
        scored.push_back(leaf({curated("H", baseTime, [](CuratedMediaItemBuilder& b) { b.setAestheticsScore(0.9f); })}, 0.5f));
        Node byScore(std::move(scored), compareByMaxMediaScore, pickByRoundRobin, 1.0f);
        QVERIFY(byScore.childNodes().back()->mediaItems().empty());
        QCOMPARE(walk(byScore), QString("HL"));
    }

    void nearDuplicatesNeedASpread()
    {
        auto series = [](int64_t spread) {
            return CuratedMediaItemList{
                curated("a", baseTime, [](CuratedMediaItemBuilder& b) { b.setSeriesId(data::SeriesId("s")); }),
                curated("b", baseTime + spread, [](CuratedMediaItemBuilder& b) { b.setSeriesId(data::SeriesId("s")); })};
        };
        QCOMPARE(leaf(series(200), 1.0f)->nearDuplicateSeriesCount(), int64_t(0));
        QCOMPARE(leaf(series(201), 1.0f)->nearDuplicateSeriesCount(), int64_t(1));
        QCOMPARE(failureOf([] { timePeriod({}); }), QString("NoSuchElement: List is empty."));
    }

    void daytimeBuckets()
    {
        // 2024-05-12: 21:00 and the next date's 04:59 share the night; 05:00 is morning.
        const int64_t may12 = baseTime - day - 10 * hour;
        auto at = [&](const std::string& id, int64_t t, const std::string& moment) {
            return curated(id, t, [&](CuratedMediaItemBuilder& b) { b.setMomentId(data::MomentId(moment)); });
        };
        const CuratedMediaItemList items{at("n1", may12 + 21 * hour, "m1"), at("n2", may12 + day + 4 * hour + 59 * minute, "m2"),
                                         at("d1", may12 + day + 5 * hour, "m3"),
                                         at("d2", may12 + day + 11 * hour + 50 * minute, "m4"),
                                         at("d3", may12 + day + 12 * hour + 30 * minute, "m4")};
        const auto nodes = buildDaytimeNodes(items, PhotoSelectionStrategy());
        QCOMPARE(nodes.size(), size_t(2));
        QCOMPARE(joined(idsOf(nodes[0]->mediaItems())), QString("n1,n2"));
        QCOMPARE(joined(idsOf(nodes[1]->mediaItems())), QString("d1,d2,d3"));
        QCOMPARE(nodes[0]->targetShare(), 0.4f);
    }

    void relevance()
    {
        QVERIFY(isRelevant(*curated("a")));
        QVERIFY(!isRelevant(*curated("a", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setSeriesId(data::SeriesId("s")).setRepresentsSeries(false).setAestheticsScore(1.0f).setRating(5);
        })));
        QVERIFY(isRelevant(*curated("a", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setSeriesId(data::SeriesId("s")).setRepresentsSeries(true);
        })));
        QVERIFY(!isRelevant(*curated("a", baseTime, [](CuratedMediaItemBuilder& b) { b.setRating(-1); })));
        QVERIFY(!isRelevant(*curated("a", baseTime, [](CuratedMediaItemBuilder& b) { b.setScreenshot(true); })));
    }

    void rankGroupOrder()
    {
        const CuratedMediaItemList items{
            curated("shot", baseTime, [](CuratedMediaItemBuilder& b) { b.setScreenshot(true).setAestheticsScore(1.0f); }),
            curated("small", baseTime, [](CuratedMediaItemBuilder& b) { b.setWidth(800).setHeight(600); }),
            curated("member", baseTime, [](CuratedMediaItemBuilder& b) {
                b.setSeriesId(data::SeriesId("s")).setRepresentsSeries(false);
            }),
            curated("conv", baseTime, [](CuratedMediaItemBuilder& b) {
                b.setConvenienceClassification(data::ConvenienceClassification(0.9f)).setRepresentsSeries(false);
            }),
            curated("good", baseTime, [](CuratedMediaItemBuilder& b) { b.setRepresentsSeries(true); }),
            curated("rejected", baseTime, [](CuratedMediaItemBuilder& b) { b.setRating(-1).setRepresentsSeries(true); }),
        };
        QCOMPARE(joined(idsOf(MediaRanking::rankGroup(items))), QString("good,rejected,conv,member,small,shot"));
    }

    void rankingLimits()
    {
        const MediaRanking ranking{PhotoSelectionStrategy()};
        QCOMPARE(ranking.rank({}, 0).limit(), 0);
        const auto one = ranking.rank({curated("a")}, 1);
        QCOMPARE(one.limit(), 1);
        QCOMPARE(one.value().size(), size_t(1));

        auto collection = [](int count, int scenes) {
            CuratedMediaItemList items;
            for (int i = 0; i < count; ++i)
                items.push_back(curated("p" + std::to_string(i), baseTime + i * minute, [&](CuratedMediaItemBuilder& b) {
                    b.setSceneId(data::SceneId("s" + std::to_string(i % scenes))).setRepresentsSeries(true);
                }));
            return items;
        };
        QCOMPARE(ranking.rank(collection(1000, 400), 1000).limit(), 375);
        QCOMPARE(ranking.rank(collection(100, 10), 100).limit(), 26);
        QCOMPARE(failureOf([&] { ranking.rank({curated("a")}, 2); }),
                 QString("InvalidArgument: Can't request items above the given list size of `mediaItems`."));
        QCOMPARE(failureOf([&] { ranking.rank({curated("a")}, -1); }),
                 QString("InvalidArgument: Requested element count -1 is less than zero."));
    }

    void ratingsFavouritesAndRepresentatives()
    {
        // Two scenes; every photo a scene representative only where it comes first.
        auto photo = [](const std::string& id, int64_t offset, int rating, bool favourite, const std::string& scene) {
            return curated(id, baseTime + offset * minute, [&](CuratedMediaItemBuilder& b) {
                b.setRating(rating).setFavorite(favourite).setSceneId(data::SceneId(scene)).setAestheticsScore(0.5f);
            });
        };
        const CuratedMediaItemList items{photo("r4", 0, 4, false, "s1"), photo("r5", 1, 5, false, "s1"),
                                         photo("fav1", 2, 1, true, "s2"), photo("r1", 3, 1, false, "s2"),
                                         photo("r5b", 4, 5, false, "s2")};
        const auto ranking = MediaRanking(PhotoSelectionStrategy()).rank(items, 5);
        // R: favourite first, then 5, 5, 4, 1. Representatives: fav1 (s2) is rated 1 while 5 and 1 are
        // present, so it is dropped; r5 stands for s1. Then the rest of R in its order.
        QCOMPARE(order(ranking), QString("r5,fav1,r5b,r4,r1"));
        QCOMPARE(ranking.limit(), 5);
    }

    void unratedComeAfterGoodRatings()
    {
        auto photo = [](const std::string& id, int64_t offset, int rating) {
            return curated(id, baseTime + offset * hour * 30, [&](CuratedMediaItemBuilder& b) {
                b.setRating(rating).setSceneId(data::SceneId(id)).setScreenshot(true);
            });
        };
        // Screenshots are never representatives, so the order is the reworked walk alone.
        const CuratedMediaItemList items{photo("u", 0, 0), photo("two", 1, 2), photo("three", 2, 3)};
        QCOMPARE(order(MediaRanking(PhotoSelectionStrategy()).rank(items, 3)), QString("three,u,two"));
    }

    void earlyMorningBelongsToThePreviousDay()
    {
        // a1 at 10:00, b1 at 03:00 of the next date, c1 and c2 at 10:00 of the next date.
        // b1 belongs to the day of a1, so both days hold two photos; on the tie
        // the earlier day comes first and gives a1. Were b1 counted to the
        // later day, that day would be larger and give c1 first.
        const int64_t tenOClock = baseTime;
        auto photo = [](const std::string& id, int64_t t) {
            return curated(id, t, [&](CuratedMediaItemBuilder& b) {
                b.setMomentId(data::MomentId("moment-" + id.substr(0, 1))).setSceneId(data::SceneId(id));
            });
        };
        const CuratedMediaItemList items{photo("c1", tenOClock + day), photo("a1", tenOClock),
                                         photo("b1", tenOClock + 17 * hour), photo("c2", tenOClock + day + minute)};
        const auto ranking = MediaRanking(PhotoSelectionStrategy()).rank(items, 4);
        QCOMPARE(ranking.value().front()->id().value(), std::string("a1"));
    }

    void coverRanking()
    {
        const CoverRanking cover;
        auto photo = [](const std::string& id, int w, int h, int64_t offset) {
            return curated(id, baseTime + offset * day, [&](CuratedMediaItemBuilder& b) {
                b.setWidth(w).setHeight(h).setSceneId(data::SceneId(id));
            });
        };
        const CuratedMediaItemList items{photo("square", 3000, 3000, 0), photo("pano", 4000, 1700, 1),
                                         photo("small", 1600, 1000, 2), photo("wide", 4000, 1720, 3),
                                         photo("portrait", 3000, 4000, 4)};
        const auto ranking = cover.internalRank(items, 5);
        QCOMPARE(order(ranking), QString("wide,pano,square,portrait,small"));
        QCOMPARE(ranking.limit(), 5);
        QCOMPARE(cover.internalRank(items, 2).limit(), 2);
        QVERIFY(CoverRanking::isPanorama(*items[1]));
        QVERIFY(!CoverRanking::isPanorama(*items[3]));
        QCOMPARE(failureOf([&] { cover.internalRank(items, -2); }),
                 QString("InvalidArgument: Requested element count -2 is less than zero."));
        // The two integers of the curator's form are not read.
        const auto curator = CuratorBuilder().build();
        QVERIFY(curator->getCoverRanking({}, 3, 4).value().empty());
        QVERIFY(curator->getCoverRanking(items, 0, 0) == curator->getCoverRanking(items, 99, -7));
    }
};

RK_REGISTER_TEST(TestSelectionTreeAndRanking)
#include "TestSelectionTreeAndRanking.moc"
