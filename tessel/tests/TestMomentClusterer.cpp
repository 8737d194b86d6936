#include <QTest>

#include <algorithm>
#include <random>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "clustering/MomentClusterer.h"

using namespace tessel::data;
using namespace tessel::clustering;
using namespace tesseltest;

namespace {

constexpr int64_t minute = 60000;

std::vector<size_t> sizes(const std::vector<Moment>& moments)
{
    std::vector<size_t> result;
    for (const Moment& moment : moments)
        result.push_back(moment.mediaItems().size());
    return result;
}

Coordinate at(double lat, double lon)
{
    return Coordinate(lat, lon);
}

} // namespace

class TestMomentClusterer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void smallInputs()
    {
        const MomentClusterer clusterer;
        QVERIFY(clusterer.cluster({}).empty());
        const auto single = clusterer.cluster({photo("a", 5)});
        QCOMPARE(sizes(single), std::vector<size_t>{1});
        QVERIFY(single[0].id() == MomentId::fromMediaIds({MediaId("a")}));
        QCOMPARE(sizes(clusterer.cluster({photo("a", 0), photo("b", 3600000)})), std::vector<size_t>{2});
        QCOMPARE(sizes(clusterer.cluster({photo("a", 0), photo("b", 3600001)})), (std::vector<size_t>{1, 1}));
        QCOMPARE(sizes(clusterer.cluster({photo("a", 0), photo("b", 20 * minute)})), std::vector<size_t>{2});
    }

    void burstIsOneMoment()
    {
        std::vector<MediaItemPtr> burst;
        for (int i = 0; i < 30; ++i)
            burst.push_back(photo("b" + std::to_string(i), 1000000 + i * 150, i % 2 ? at(10, 10) : at(40, 40)));
        QCOMPARE(sizes(MomentClusterer().cluster(burst)), std::vector<size_t>{30});
    }

    void fiftyMinuteGap()
    {
        std::vector<MediaItemPtr> items;
        int64_t t = 1600000000000;
        for (int i = 0; i < 22; ++i) {
            items.push_back(photo("p" + QString::number(i).rightJustified(2, '0').toStdString(), t));
            t += (i == 10 ? 50 : 10) * minute;
        }
        const auto moments = MomentClusterer().cluster(items);
        QCOMPARE(sizes(moments), (std::vector<size_t>{11, 11}));
        QVERIFY(moments[0].mediaItems().back()->id() == MediaId("p10"));
    }

    void steadySeriesIsNotCut()
    {
        std::vector<MediaItemPtr> items;
        for (int i = 0; i < 100; ++i)
            items.push_back(photo("s" + std::to_string(i), int64_t(i) * 10000));
        QCOMPARE(sizes(MomentClusterer().cluster(items)), std::vector<size_t>{100});
        items.push_back(photo("late", 99 * 10000 + 3600001));
        QCOMPARE(sizes(MomentClusterer().cluster(items)), (std::vector<size_t>{100, 1}));
    }

    void dayOutInMoments()
    {
        // breakfast at home, a walk through town, lunch at a restaurant 12 km away
        std::vector<MediaItemPtr> items;
        int64_t t = 1650000000000;
        for (int i = 0; i < 8; ++i)
            items.push_back(photo("h" + std::to_string(i), t + i * 20000, at(48.1000, 11.5000)));
        t += 2 * 3600000;
        for (int i = 0; i < 12; ++i)
            items.push_back(photo("w" + std::to_string(i), t + i * 3 * minute, at(48.1300 + i * 0.0005, 11.5800)));
        t += 3 * 3600000;
        for (int i = 0; i < 6; ++i)
            items.push_back(photo("r" + std::to_string(i), t + i * 40000, at(48.2000, 11.6500)));
        const auto moments = MomentClusterer().cluster(items);
        QCOMPARE(sizes(moments), (std::vector<size_t>{8, 12, 6}));
    }

    void orderDoesNotMatter()
    {
        std::vector<MediaItemPtr> items;
        std::mt19937 random(7);
        int64_t t = 1500000000000;
        for (int i = 0; i < 200; ++i) {
            t += (random() % 10 == 0) ? int64_t(random() % 7200000) : int64_t(random() % 60000);
            items.push_back(photo("i" + std::to_string(i), t, at(47.0 + (random() % 100) * 0.001, 8.0)));
        }
        items.push_back(photo("same-b", t));
        items.push_back(photo("same-a", t));
        const auto expected = MomentClusterer().cluster(items);
        std::shuffle(items.begin(), items.end(), random);
        const auto shuffled = MomentClusterer().cluster(items);
        QCOMPARE(shuffled.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            QVERIFY(shuffled[i] == expected[i]);
        size_t total = 0;
        for (const Moment& moment : expected) {
            total += moment.mediaItems().size();
            QVERIFY(std::is_sorted(moment.mediaItems().begin(), moment.mediaItems().end(),
                                   [](const MediaItemPtr& a, const MediaItemPtr& b) { return a->timestamp() < b->timestamp(); }));
        }
        QCOMPARE(total, items.size());
        // equal timestamps are ordered by media id
        const auto& last = expected.back().mediaItems();
        QVERIFY(last[last.size() - 2]->id() == MediaId("same-a"));
    }
};

RK_REGISTER_TEST(TestMomentClusterer)
#include "TestMomentClusterer.moc"
