#include <QDateTime>
#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "clustering/util/HomeLocation.h"
#include "geometry/geo/GeoFunctions.h"

using namespace tessel::data;
using namespace tessel::clustering::util;
using namespace tesseltest;

namespace {

constexpr int64_t day = 86400000;

// Visits of a few photos each, every visit on its own day (a week apart), starting daysAgo before now.
void visits(std::vector<MediaItemPtr>& items, const std::string& name, const Coordinate& where, int count, int daysAgo,
            int spacingDays = 7)
{
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    for (int v = 0; v < count; ++v) {
        const int64_t start = now - int64_t(daysAgo) * day + int64_t(v) * spacingDays * day;
        for (int i = 0; i < 3; ++i)
            items.push_back(photo(name + std::to_string(v) + "-" + std::to_string(i), start + i * 60000, where));
    }
}

} // namespace

class TestHomeLocation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingToTell()
    {
        QVERIFY(!HomeLocation().estimate({}));
        QVERIFY(!HomeLocation().estimate({photo("a", QDateTime::currentMSecsSinceEpoch()), photo("b", 5)}));
        std::vector<MediaItemPtr> three;
        visits(three, "home", Coordinate(52.52, 13.405), 3, 100);
        QVERIFY(!HomeLocation().estimate(three));
    }

    void mostVisitedCell()
    {
        const Coordinate home(52.52, 13.405);
        std::vector<MediaItemPtr> four;
        visits(four, "home", home, 4, 100);
        const auto estimate = HomeLocation().estimate(four);
        QVERIFY(estimate);
        QVERIFY(tessel::internal::geo::haversineDistance(*estimate, home) < 0.001);

        // 30 visits at home, 20 moments on one trip: home wins
        std::vector<MediaItemPtr> items;
        visits(items, "home", home, 30, 300, 9);
        visits(items, "trip", Coordinate(41.9, 12.5), 20, 40, 1);
        QVERIFY(tessel::internal::geo::haversineDistance(*HomeLocation().estimate(items), home) < 0.001);
    }

    void tieGoesToTheFirstCell()
    {
        const Coordinate first(48.137, 11.575);
        const Coordinate second(50.11, 8.68);
        std::vector<MediaItemPtr> items;
        visits(items, "a", first, 5, 200, 7);
        visits(items, "b", second, 5, 100, 7);
        QVERIFY(tessel::internal::geo::haversineDistance(*HomeLocation().estimate(items), first) < 0.001);
    }

    void oldPhotosAreIgnored()
    {
        std::vector<MediaItemPtr> items;
        visits(items, "old", Coordinate(48.137, 11.575), 40, 800, 7);
        QVERIFY(!HomeLocation().estimate(items));
        visits(items, "new", Coordinate(50.11, 8.68), 4, 60, 7);
        QVERIFY(tessel::internal::geo::haversineDistance(*HomeLocation().estimate(items), Coordinate(50.11, 8.68)) < 0.001);
    }
};

RK_REGISTER_TEST(TestHomeLocation)
#include "TestHomeLocation.moc"
