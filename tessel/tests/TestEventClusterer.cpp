#include <QTest>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "clustering/EventClusterer.h"
#include "clustering/internal/RelevantEventClassifier.h"

using namespace tessel::data;
using namespace tessel::clustering;
using namespace tesseltest;

namespace {

constexpr int64_t minute = 60000;
constexpr int64_t hour = 3600000;
constexpr int64_t day = 86400000;
// 2023-06-01 00:00 UTC
constexpr int64_t june1 = 1685577600000;

// A point km kilometres east of the given place along its parallel.
Coordinate eastOf(const Coordinate& place, double km)
{
    const double degrees = km / (6371.0088 * std::cos(place.lat() * 0.017453292519943295)) * 57.29577951308232;
    return Coordinate(place.lat(), place.lon() + degrees);
}

// A few photos a minute apart at one spot.
std::vector<MediaItemPtr> outing(const std::string& name, int64_t start, std::optional<Coordinate> where, int count = 5)
{
    std::vector<MediaItemPtr> items;
    for (int i = 0; i < count; ++i)
        items.push_back(photo(name + "-" + std::to_string(i), start + i * minute, where));
    return items;
}

std::vector<MediaItemPtr> join(std::initializer_list<std::vector<MediaItemPtr>> parts)
{
    std::vector<MediaItemPtr> result;
    for (const auto& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

bool isHexId(const std::string& text)
{
    return text.size() == 64
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

// Every input item in exactly one event and one of its moments; identifiers
// content-derived. What is wrong, or nothing.
QString partitionFault(const std::vector<MediaItemPtr>& items, const std::vector<Event>& events)
{
    std::multiset<std::string> seen;
    for (const Event& event : events) {
        if (!isHexId(event.id().value()))
            return "event id " + q(event.id().value()) + " is not a SHA-256 text";
        std::vector<MediaId> ids;
        for (const Moment& moment : event.moments())
            for (const auto& item : moment.mediaItems()) {
                seen.insert(item->id().value());
                ids.push_back(item->id());
            }
        if (!(event.id() == EventId::fromMediaIds(ids)))
            return "event id " + q(event.id().value()) + " is not made of its photos";
        if (event.mediaItems().size() != ids.size())
            return QString("event %1 holds %2 photos, its moments %3")
                .arg(q(event.id().value()))
                .arg(event.mediaItems().size())
                .arg(ids.size());
    }
    std::multiset<std::string> expected;
    for (const auto& item : items)
        expected.insert(item->id().value());
    if (seen != expected)
        return QString("%1 photos in, %2 in the moments").arg(expected.size()).arg(seen.size());
    return QString();
}

#define CHECK_PARTITION(items, events)                                                                       \
    do {                                                                                                     \
        const QString fault = partitionFault(items, events);                                                 \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                                        \
    } while (false)

} // namespace

class TestEventClusterer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void smallInputs()
    {
        QVERIFY(EventClusterer().cluster({}).empty());
        const auto events = EventClusterer().cluster({photo("only", june1)});
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].moments().size(), size_t(1));
        QVERIFY(!events[0].relevant());
        QVERIFY(events[0].id() == EventId::fromMediaIds({MediaId("only")}));
    }

    void dayGroups()
    {
        const auto at2300 = photo("a", june1 + 23 * hour);
        const auto at0130 = photo("b", june1 + day + 90 * minute);
        const auto at0330 = photo("c", june1 + day + 210 * minute);
        const DayGroups two = groupByDay({at0130, at2300});
        QCOMPARE(two.size(), size_t(1));
        QCOMPARE(q(two[0].first), QString("2023-06-01"));
        QCOMPARE(two[0].second.size(), size_t(2));

        const DayGroups three = groupByDay({at2300, at0130, at0330});
        QCOMPARE(three.size(), size_t(2));
        QCOMPARE(three[0].second.size(), size_t(2));
        QCOMPARE(q(three[1].first), QString("2023-06-02"));
        QVERIFY(three[1].second.front() == at0330);

        // UTC dates: 00:30 with nothing in the four hours before starts a new day
        const DayGroups early = groupByDay({photo("x", june1 - 5 * hour), photo("y", june1 + 30 * minute)});
        QCOMPARE(early.size(), size_t(2));
        QCOMPARE(q(early[0].first), QString("2023-05-31"));
        QCOMPARE(q(groupByDay({photo("epoch", 0)})[0].first), QString("1970-01-01"));
    }

    void samePlaceMergesAcrossDays()
    {
        const Coordinate spot(45.0, 7.0);
        const auto first = outing("first", june1 + 10 * hour, spot);
        QCOMPARE(EventClusterer().cluster(join({first, outing("later", june1 + 3 * day + 10 * hour, spot)})).size(),
                 size_t(1));
        QCOMPARE(EventClusterer().cluster(join({first, outing("later", june1 + 13 * day + 10 * hour, spot)})).size(),
                 size_t(2));
    }

    void distanceAllowedWithoutHome()
    {
        const Coordinate base(45.0, 7.0);
        const auto first = outing("first", june1 + 10 * hour, base);
        const int64_t nextStart = first.back()->timestamp() + day;
        const auto near = join({first, outing("near", nextStart, eastOf(base, 20.0))});
        const auto far = join({first, outing("far", nextStart, eastOf(base, 30.0))});
        QCOMPARE(EventClusterer().cluster(near).size(), size_t(1));
        const auto apart = EventClusterer().cluster(far);
        QCOMPARE(apart.size(), size_t(2));
        CHECK_PARTITION(far, apart);
    }

    void homeSeparatesOutings()
    {
        const Coordinate home(50.0, 8.0);
        const auto first = outing("first", june1 + 9 * hour, home);
        const int64_t end = first.back()->timestamp();
        const auto close = join({first, outing("close", end + day / 10, eastOf(home, 0.02))});
        const auto apart = join({first, outing("apart", end + day / 5, eastOf(home, 0.02))});
        QCOMPARE(EventClusterer().cluster(close, home).size(), size_t(1));
        QCOMPARE(EventClusterer().cluster(apart, home).size(), size_t(2));
    }

    void holidayTripStaysTogether()
    {
        // a week in Rome, photographed every day at spots a few km apart, with home in Munich
        const Coordinate munich(48.137, 11.575);
        const Coordinate rome(41.9, 12.5);
        std::vector<MediaItemPtr> items = outing("home-before", june1 + 18 * hour, munich, 6);
        for (int d = 1; d <= 7; ++d)
            for (int spot = 0; spot < 3; ++spot) {
                const auto part = outing("rome" + std::to_string(d) + "-" + std::to_string(spot),
                                         june1 + d * day + (9 + 3 * spot) * hour, eastOf(rome, spot * 1.5), 6);
                items.insert(items.end(), part.begin(), part.end());
            }
        const auto after = outing("home-after", june1 + 10 * day + 18 * hour, munich, 6);
        items.insert(items.end(), after.begin(), after.end());
        const auto events = EventClusterer().cluster(items, munich);
        CHECK_PARTITION(items, events);
        QCOMPARE(events.size(), size_t(3));
        QCOMPARE(events[1].mediaItems().size(), size_t(7 * 3 * 6));
        QVERIFY(events[1].mediaItems().front()->id() == MediaId("rome1-0-0"));
    }

    void returningToAnEarlierPlaceKeepsEveryOuting()
    {
        // Along one parallel: home, A 5 km east, B 10 km east, P 20 km east, Z 150 km west.
        // P, then Z, then A (same place as P), then B (same place as P, not as A).
        const Coordinate home(50.0, 8.0);
        const int64_t start = june1 + 9 * hour;
        const auto p = outing("p", start, eastOf(home, 20.0), 3);
        const auto z = outing("z", start + 12 * minute, eastOf(home, -150.0), 3);
        const auto a = outing("a", start + 24 * minute, eastOf(home, 5.0), 3);
        const auto b = outing("b", start + 84 * minute, eastOf(home, 10.0), 3);
        const auto items = join({p, z, a, b});
        const auto events = EventClusterer().cluster(items, home);
        CHECK_PARTITION(items, events);
        QCOMPARE(events.size(), size_t(2));
        QCOMPARE(events[0].mediaItems().size(), size_t(9));
        QVERIFY(events[1].mediaItems().front()->id() == MediaId("z-0"));
    }

    void relevance()
    {
        const internal::RelevantEventClassifier classifier;
        const auto spaced = [](int count, int64_t step, int32_t width, bool screenshot) {
            std::vector<MediaItemPtr> items;
            for (int i = 0; i < count; ++i)
                items.push_back(photo("r" + std::to_string(i), june1 + i * step, std::nullopt, width, 1000, screenshot));
            return items;
        };
        QVERIFY(classifier.classify(spaced(40, 2001, 4000, false)));
        QVERIFY(!classifier.classify(spaced(39, 2001, 4000, false)));
        QVERIFY(!classifier.classify(spaced(45, 1000, 4000, false)));
        QCOMPARE(classifier.clusterByTimeInterval(spaced(45, 2000, 4000, false)).size(), size_t(1));
        QVERIFY(!classifier.classify(spaced(50, 5000, 1600, false)));
        QVERIFY(classifier.classify(spaced(50, 5000, 1601, false)));
        QVERIFY(!classifier.classify(spaced(50, 5000, 4000, true)));
        // digitally zoomed photos count by the size the camera really captured
        std::vector<MediaItemPtr> zoomed;
        for (int i = 0; i < 50; ++i)
            zoomed.push_back(MediaItemBuilder().setId(MediaId("z" + std::to_string(i))).setTimestamp(june1 + i * 5000)
                                 .setWidth(3000).setHeight(1500).setDigitalZoomRatio(2.0).build());
        QVERIFY(!classifier.classify(zoomed));

        // through the clusterer: a party with 60 photos 30 s apart is relevant
        const auto party = EventClusterer().cluster(spaced(60, 30000, 4000, false));
        QCOMPARE(party.size(), size_t(1));
        QVERIFY(party[0].relevant());
    }

    void yearOfPhotos()
    {
        // a realistic year: everyday snapshots at home, bursts, day trips and two holidays
        std::mt19937 random(42);
        const Coordinate home(52.52, 13.405);
        std::vector<MediaItemPtr> items;
        int serial = 0;
        const auto add = [&](int64_t t, std::optional<Coordinate> where) {
            items.push_back(photo("img" + std::to_string(serial++), t, where));
        };
        for (int d = 0; d < 365; ++d) {
            const int64_t midnight = june1 + d * day;
            const bool away = (d >= 60 && d < 74) || (d >= 200 && d < 207);
            if (!away && random() % 3 == 0)
                for (int i = 0; i < int(random() % 6); ++i)
                    add(midnight + (8 + random() % 14) * hour + (random() % 60) * minute,
                        random() % 4 ? std::optional(eastOf(home, (random() % 100) * 0.0005)) : std::nullopt);
            if (!away && d % 45 == 10) {
                const int64_t burstStart = midnight + 15 * hour;
                for (int i = 0; i < 25; ++i)
                    add(burstStart + i * 400, home);
            }
            if (!away && d % 30 == 5) {
                const Coordinate lake = eastOf(Coordinate(52.4, 13.0), (random() % 10) * 1.0);
                for (int i = 0; i < 40; ++i)
                    add(midnight + 10 * hour + i * 4 * minute, eastOf(lake, i * 0.05));
            }
            if (away) {
                const Coordinate resort = d < 100 ? Coordinate(38.7, -9.14) : Coordinate(46.5, 11.35);
                for (int i = 0; i < 20; ++i)
                    add(midnight + 9 * hour + i * 25 * minute + (random() % 120) * 1000,
                        // an unlocated photo without a located one before it on its
                        // day would join the evening at home (less than half a day)
                        i == 0 || random() % 5 ? std::optional(eastOf(resort, (random() % 80) * 0.1)) : std::nullopt);
            }
        }
        const auto events = EventClusterer().cluster(items, home);
        CHECK_PARTITION(items, events);
        const auto withoutHome = EventClusterer().cluster(items);
        CHECK_PARTITION(items, withoutHome);
        QVERIFY(events.size() > 20);

        // each holiday, the fortnight in Lisbon and the week in South Tyrol, is one event of all its photos
        for (const auto& [lon, count] : {std::pair{-9.14, size_t(14 * 20)}, std::pair{11.35, size_t(7 * 20)}}) {
            const double where = lon;
            const auto trip = std::find_if(events.begin(), events.end(), [where](const Event& e) {
                return e.coordinate() && std::fabs(e.coordinate()->lon() - where) < 0.5;
            });
            QVERIFY(trip != events.end());
            QCOMPARE(trip->mediaItems().size(), count);
            QVERIFY(trip->relevant());
        }

        // the input order makes no difference (all timestamps distinct)
        std::shuffle(items.begin(), items.end(), random);
        const auto again = EventClusterer().cluster(items, home);
        QCOMPARE(again.size(), events.size());
        for (size_t i = 0; i < events.size(); ++i)
            QVERIFY(again[i] == events[i]);
    }

    void manyRandomTimelinesKeepEveryPhoto()
    {
        // trips that revisit earlier places exercise the backward merging
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::mt19937 random(seed);
            const std::vector<Coordinate> places{Coordinate(48.0, 11.0), Coordinate(48.0, 11.3), Coordinate(48.2, 11.1),
                                                 Coordinate(47.0, 12.0)};
            std::vector<MediaItemPtr> items;
            int64_t t = june1;
            for (int visit = 0; visit < 30; ++visit) {
                t += int64_t(random() % (36 * hour)) + hour;
                const Coordinate& place = places[random() % places.size()];
                const bool located = random() % 6 != 0;
                const auto part = outing("s" + std::to_string(visit), t,
                                         located ? std::optional(eastOf(place, (random() % 30) * 0.5)) : std::nullopt,
                                         1 + int(random() % 4));
                items.insert(items.end(), part.begin(), part.end());
                t = part.back()->timestamp();
            }
            const std::optional<Coordinate> home = seed % 2 ? std::optional(places[0]) : std::nullopt;
            CHECK_PARTITION(items, EventClusterer().cluster(items, home));
        }
    }
};

RK_REGISTER_TEST(TestEventClusterer)
#include "TestEventClusterer.moc"
