#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::data {

// A geohash cell held as one 64-bit integer: bit 62 always set, bit 5p marks
// the length, bits 5p-1 .. 0 hold the geohash bits (first a longitude bit).
class TESSEL_EXPORT Geohash
{
public:
    // The cell of an area: its centre and half its height and width, in degrees.
    class TESSEL_EXPORT Decoded
    {
    public:
        Decoded(double lat, double lon, double latError, double lonError)
            : myLat(lat), myLon(lon), myLatError(latError), myLonError(lonError)
        {
        }
        double lat() const { return myLat; }
        double lon() const { return myLon; }
        double latError() const { return myLatError; }
        double lonError() const { return myLonError; }
        double maxLat() const { return myLat + myLatError; }
        double maxLon() const { return myLon + myLonError; }
        double minLat() const { return myLat - myLatError; }
        double minLon() const { return myLon - myLonError; }
        Decoded withLat(double lat) const { return Decoded(lat, myLon, myLatError, myLonError); }
        Decoded withLon(double lon) const { return Decoded(myLat, lon, myLatError, myLonError); }
        Decoded withLatError(double e) const { return Decoded(myLat, myLon, e, myLonError); }
        Decoded withLonError(double e) const { return Decoded(myLat, myLon, myLatError, e); }

        // Identical bit patterns (so 0.0 and -0.0 differ).
        bool operator==(const Decoded& other) const;
        int32_t hashCode() const;
        std::string toString() const;

    private:
        double myLat;
        double myLon;
        double myLatError;
        double myLonError;
    };

    static constexpr const char* alphabet = "0123456789bcdefghjkmnpqrstuvwxyz";
    static constexpr int32_t minPrecision = 1;
    static constexpr int32_t maxPrecision = 12;

    // Fails as an invalid argument for a precision outside 1..12.
    Geohash(double lat, double lon, int32_t precision);
    // Stored unchecked.
    explicit Geohash(int64_t value) : myValue(value) {}

    int64_t value() const { return myValue; }
    Geohash north() const { return adjacent(0, 1); }
    Geohash northEast() const { return adjacent(1, 1); }
    Geohash east() const { return adjacent(1, 0); }
    Geohash southEast() const { return adjacent(1, -1); }
    Geohash south() const { return adjacent(0, -1); }
    Geohash southWest() const { return adjacent(-1, -1); }
    Geohash west() const { return adjacent(-1, 0); }
    Geohash northWest() const { return adjacent(-1, 1); }
    // North, then clockwise to north-west; the geohash itself last when asked.
    std::vector<Geohash> neighbours(bool includeSelf) const;
    Decoded decode() const;
    std::pair<double, double> toLatLon() const;
    int32_t precision() const;
    std::string toBase32() const;

    bool operator==(const Geohash& other) const { return myValue == other.myValue; }
    int32_t hashCode() const;
    std::string toString() const;

private:
    int dataBits() const;
    Geohash adjacent(int dLon, int dLat) const;

    int64_t myValue;
};

} // namespace tessel::data
