#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "clustering/WeightedDistanceModel.h"
#include "clustering/GPSOutlierDetector.h"
#include "geometry/geo/GeoFunctions.h"

using namespace tessel::data;
using namespace tessel::internal;
using namespace tesseltest;

namespace {

// A point d km north of the origin.
Coordinate north(double km)
{
    return Coordinate(km / 6371.0088 * 57.29577951308232, 0.0);
}

} // namespace

class TestWeightedDistanceModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void distribution()
    {
        const math::ExponentialDistribution d(0.5);
        QCOMPARE(d.cdf(0), 0.0);
        QCOMPARE(d.cdf(-1), 0.0);
        QCOMPARE(d.cdf(2), 1.0 - std::exp(-1.0));
        QVERIFY(std::isnan(math::ExponentialDistribution(NAN).cdf(1)));
        QCOMPARE(math::ExponentialDistribution(NAN).cdf(0), 0.0);
    }

    void degenerateModels()
    {
        for (const auto& items : {std::vector<MediaItemPtr>{}, std::vector<MediaItemPtr>{photo("a", 0)}}) {
            const distancemetrics::WeightedDistanceModel model(items);
            QVERIFY(std::isnan(model.timeDistribution().rate()));
            QVERIFY(std::isnan(model.distanceDistribution().rate()));
            QCOMPARE(model.distance(*photo("x", 5), *photo("y", 5)), 0.0);
            QVERIFY(std::isnan(model.distance(*photo("x", 5), *photo("y", 9000))));
        }
    }

    void timeFit()
    {
        const std::vector<MediaItemPtr> items{photo("d", 123000), photo("a", 0), photo("b", 3000), photo("c", 63000)};
        const distancemetrics::WeightedDistanceModel model(items);
        QCOMPARE(model.timeDistribution().rate(), 1.0 / 60.0);
        QCOMPARE(model.distance(*items[1], *items[2]), 1.0 - std::exp(-(1.0 / 60.0) * 3.0));
        QVERIFY(std::fabs(model.distance(*items[1], *items[2]) - 0.0488) < 1e-4);
        QCOMPARE(model.distance(*items[2], *items[1]), model.distance(*items[1], *items[2]));
    }

    void distanceFitThreshold()
    {
        // raw positions, unlocated photos in between break the consecutive pairs
        const Coordinate origin(0, 0);
        const distancemetrics::WeightedDistanceModel model({photo("a", 0, origin), photo("b", 60000, north(0.015)),
                                                            photo("c", 120000), photo("d", 180000, north(3.0)),
                                                            photo("e", 240000, north(3.5))});
        QCOMPARE(model.distanceDistribution().rate(), 1.0 / geo::haversineDistance(north(3.0), north(3.5)));
        const distancemetrics::WeightedDistanceModel retained({photo("a", 0, origin), photo("b", 60000, north(0.0201))});
        QCOMPARE(retained.distanceDistribution().rate(), 1.0 / geo::haversineDistance(origin, north(0.0201)));
        const distancemetrics::WeightedDistanceModel none({photo("a", 0, origin), photo("b", 60000, north(0.019))});
        QVERIFY(std::isnan(none.distanceDistribution().rate()));
        QVERIFY(std::isnan(none.distance(*photo("a", 0, origin), *photo("b", 60000, north(0.019)))));
    }

    void outliers()
    {
        const Coordinate home(0, 0);
        const Coordinate near(0.00009, 0); // about 10 m
        const Coordinate far = north(5.0);
        const std::vector<MediaItemPtr> jump{photo("p", 0, home), photo("m", 60000, far), photo("s", 120000, near)};
        const auto table = geo::GPSOutlierDetector(70).filterOutliers(jump);
        QVERIFY(table.at("p").has_value());
        QVERIFY(!table.at("m").has_value());
        QVERIFY(table.at("s").has_value());

        const std::vector<MediaItemPtr> slow{photo("p", 0, home), photo("m", 600000, far), photo("s", 1200000, near)};
        const auto kept = geo::GPSOutlierDetector(70).filterOutliers(slow);
        QVERIFY(kept.at("m").has_value() && kept.at("p").has_value());

        // a fast pair whose successor has no coordinate: the predecessor goes
        const std::vector<MediaItemPtr> blind{photo("p", 0, home), photo("m", 60000, far), photo("s", 120000)};
        const auto predecessorOut = geo::GPSOutlierDetector(70).filterOutliers(blind);
        QVERIFY(!predecessorOut.at("p").has_value());
        QVERIFY(predecessorOut.at("m").has_value());

        // the model uses time only for the removed position
        const distancemetrics::WeightedDistanceModel model(jump);
        QCOMPARE(model.distance(*jump[0], *jump[1]), model.timeDistribution().cdf(60.0));
    }

    void combination()
    {
        QCOMPARE(distancemetrics::WeightedDistanceModel::combine(0.2, 0.8), 0.6 * 0.2 + 0.4 * 0.8);
        QCOMPARE(distancemetrics::WeightedDistanceModel::combine(0.8, 0.2), 0.6 * 0.2 + 0.4 * 0.8);
        QVERIFY(std::isnan(distancemetrics::WeightedDistanceModel::combine(NAN, 0.2)));
        // located photos: time and space scores combined
        const std::vector<MediaItemPtr> walk{photo("a", 0, Coordinate(0, 0)), photo("b", 60000, north(1.0)),
                                             photo("c", 180000, north(2.0))};
        const distancemetrics::WeightedDistanceModel model(walk);
        const double t = model.timeDistribution().cdf(60.0);
        const double s = model.distanceDistribution().cdf(geo::haversineDistance(Coordinate(0, 0), north(1.0)));
        QCOMPARE(model.distance(*walk[0], *walk[1]), 0.6 * std::min(t, s) + 0.4 * std::max(t, s));
        // an item outside the construction list has no table entry: time only
        const auto stranger = photo("z", 120000, north(30.0));
        QCOMPARE(model.distance(*stranger, *walk[0]), model.timeDistribution().cdf(120.0));
        QVERIFY(model.distance(*walk[0], *walk[2]) >= 0.0);
    }
};

RK_REGISTER_TEST(TestWeightedDistanceModel)
#include "TestWeightedDistanceModel.moc"
