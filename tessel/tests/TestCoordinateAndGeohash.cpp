#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/geo/Coordinate.h"
#include "geometry/geo/Geohash.h"
#include "geometry/geo/GeoFunctions.h"

using namespace tessel::data;
using namespace tessel::internal::geo;
using namespace tesseltest;

class TestCoordinateAndGeohash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coordinateValidation()
    {
        QCOMPARE(failureOf([] { Coordinate(90.0000001, 0); }),
                 QString("InvalidArgument: Latitude must be between -90 and 90 degrees but was 90.0000001."));
        QCOMPARE(failureOf([] { Coordinate(91, 200); }),
                 QString("InvalidArgument: Latitude must be between -90 and 90 degrees but was 91.0."));
        QCOMPARE(failureOf([] { Coordinate(0, -180.5); }),
                 QString("InvalidArgument: Longitude must be between -180 and 180 degrees but was -180.5."));
        QCOMPARE(failureOf([] { Coordinate(NAN, 0); }),
                 QString("InvalidArgument: Latitude must be between -90 and 90 degrees but was NaN."));
        QCOMPARE(failureOf([] { Coordinate(-90, 180); }), QString("no failure"));
        QVERIFY(!Coordinate::createOrNull(std::nullopt, 1.0));
        QVERIFY(!Coordinate::createOrNull(1.0, 181.0));
        QVERIFY(*Coordinate::createOrNull(1.0, 2.0) == Coordinate(1, 2));
    }

    void coordinateValue()
    {
        const Coordinate c(48.5, -2.25);
        QCOMPARE(q(c.toString()), QString("Coordinate(lat=48.5, lon=-2.25)"));
        QCOMPARE(c.hashCode(), mix(doubleBits(48.5), doubleBits(-2.25)));
        QVERIFY(Coordinate(0.0, 1) == Coordinate(-0.0, 1));
        QCOMPARE(Coordinate(0.0, 1).hashCode(), Coordinate(-0.0, 1).hashCode());
    }

    void distances()
    {
        QCOMPARE(std::round(haversineDistance(0, 0, 0, 1) * 100000) / 100000, 111.19508);
        QCOMPARE(haversineDistance(Coordinate(12, 34), Coordinate(12, 34)), 0.0);
        QVERIFY(!distanceTo(Coordinate(1, 1), std::nullopt));
        QCOMPARE(*distanceTo(Coordinate(0, 0), Coordinate(0, 1)), haversineDistance(0, 0, 0, 1));
    }

    void centres()
    {
        QVERIFY(!centerOf({}));
        QVERIFY(*centerOf({Coordinate(10, 20)}) == Coordinate(10, 20));
        const Coordinate dateLine = *centerOf({Coordinate(0, 179), Coordinate(0, -179)});
        QVERIFY(std::fabs(std::fabs(dateLine.lon()) - 180.0) < 1e-9);
        QVERIFY(std::fabs(dateLine.lat()) < 1e-9);
        QCOMPARE(centerOf({Coordinate(90, 10), Coordinate(90, -50)})->lat(), 90.0);
        const Coordinate middle = *centerOf({Coordinate(0, 0), Coordinate(0, 10)});
        QVERIFY(std::fabs(middle.lon() - 5.0) < 1e-9);
    }

    void encoding()
    {
        const Geohash aalborg(57.64911, 10.40744, 11);
        QCOMPARE(q(aalborg.toBase32()), QString("u4pruydqqvj"));
        QCOMPARE(aalborg.precision(), 11);
        const Geohash::Decoded cell = aalborg.decode();
        QVERIFY(std::fabs(cell.lat() - 57.6491106) < 1e-6);
        QVERIFY(std::fabs(cell.lon() - 10.4074397) < 1e-6);
        QCOMPARE(cell.latError(), 6.705522537231445e-7);
        QCOMPARE(cell.lonError(), 6.705522537231445e-7);

        const Geohash origin(0, 0, 1);
        QCOMPARE(q(origin.toBase32()), QString("s"));
        QVERIFY(origin.decode() == Geohash::Decoded(22.5, 22.5, 22.5, 22.5));
        // 's' is 11000b: the length bit at 5, bit 62 set
        QCOMPARE(origin.value(), (int64_t(1) << 62) | (int64_t(1) << 5) | 24);
        QCOMPARE(q(origin.toString()), QString("Geohash(value=%1)").arg((qint64(1) << 62) | 32 | 24));
        QCOMPARE(origin.hashCode(), static_cast<int32_t>(uint32_t(origin.value()) ^ uint32_t(origin.value() >> 32)));

        QCOMPARE(q(Geohash(90, 180, 12).toBase32()), QString("zzzzzzzzzzzz"));
        QCOMPARE(q(Geohash(-90, -180, 3).toBase32()), QString("000"));
        const auto latLon = Geohash(-90, -180, 1).toLatLon();
        QCOMPARE(latLon.first, -67.5);
        QCOMPARE(latLon.second, -157.5);
    }

    void precisionLimits()
    {
        QCOMPARE(failureOf([] { Geohash(0, 0, 13); }),
                 QString("InvalidArgument: Precession should be lower or equals 12"));
        QCOMPARE(failureOf([] { Geohash(0, 0, 0); }),
                 QString("InvalidArgument: Precession should be greater or equals 1"));
        QCOMPARE(Geohash(0, 0, 12).precision(), 12);
        QCOMPARE(Geohash(0, 0, 1).precision(), 1);
    }

    void neighbours()
    {
        const Geohash gbsuv = fromText("gbsuv");
        QCOMPARE(q(gbsuv.north().toBase32()), QString("gbsvj"));
        QCOMPARE(q(gbsuv.south().toBase32()), QString("gbsut"));
        QCOMPARE(q(gbsuv.east().toBase32()), QString("gbsuy"));
        QCOMPARE(q(gbsuv.west().toBase32()), QString("gbsuu"));
        QCOMPARE(q(gbsuv.northEast().toBase32()), QString("gbsvn"));
        QCOMPARE(q(gbsuv.southWest().toBase32()), QString("gbsus"));
        const Geohash zzzz = fromText("zzzz");
        QCOMPARE(q(zzzz.north().toBase32()), QString("pbpb"));
        QCOMPARE(q(zzzz.east().toBase32()), QString("bpbp"));
        const auto all = gbsuv.neighbours(true);
        QCOMPARE(all.size(), size_t(9));
        QVERIFY(all.back() == gbsuv);
        QCOMPARE(gbsuv.neighbours(false).size(), size_t(8));
        QCOMPARE(q(all[2].toBase32()), QString("gbsuy"));
    }

    void decodedValue()
    {
        const Geohash::Decoded d(1.0, 2.0, 0.5, 0.25);
        QCOMPARE(d.maxLat(), 1.5);
        QCOMPARE(d.minLon(), 1.75);
        QVERIFY(!(d == d.withLat(-0.0).withLat(1.0).withLon(-2.0)));
        QVERIFY(!(Geohash::Decoded(0.0, 0, 0, 0) == Geohash::Decoded(-0.0, 0, 0, 0)));
        QCOMPARE(q(d.toString()), QString("Decoded(lat=1.0, lon=2.0, latError=0.5, lonError=0.25)"));
        QCOMPARE(d.hashCode(), mix(mix(mix(doubleBits(1.0), doubleBits(2.0)), doubleBits(0.5)), doubleBits(0.25)));
    }

private:
    // Builds the raw value of a textual geohash, independently of the encoder.
    static Geohash fromText(const std::string& text)
    {
        const std::string alphabet = "0123456789bcdefghjkmnpqrstuvwxyz";
        int64_t bits = 0;
        for (char c : text)
            bits = (bits << 5) | int64_t(alphabet.find(c));
        return Geohash(bits | (int64_t(1) << (5 * text.size())) | (int64_t(1) << 62));
    }
};

RK_REGISTER_TEST(TestCoordinateAndGeohash)
#include "TestCoordinateAndGeohash.moc"
