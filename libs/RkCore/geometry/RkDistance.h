#pragma once

#include <QString>

#include "RkAngle.h"
#include "RkCoreExport.h"
#include "RkDistanceUnit.h"

// A length in tenths of a millimetre (254 per inch), the internal unit called
// "pixel". Not-a-number marks an invalid distance; it stays invalid through
// arithmetic and every comparison with it is false.
class RKCORE_EXPORT RkDistance
{
public:
    // The zero length.
    RkDistance() = default;
    RkDistance(double number, const RkDistanceUnit& unit);
    virtual ~RkDistance() = default;
    RkDistance(const RkDistance&) = default;
    RkDistance& operator=(const RkDistance&) = default;

    static RkDistance invalid();
    bool isValid() const;
    bool isNull() const;

    double value(const RkDistanceUnit& unit) const;
    void setValue(double number, const RkDistanceUnit& unit);
    // The stored value times 254, divided by the resolution.
    double valueInPrintPixels(double resolution) const;

    QString describe(const RkDistanceUnit& unit, int precision, bool withUnit) const;
    // Millimetres with one decimal, without unit name.
    QString describeForLog() const;

    void scale(double factor);
    // Half away from zero to whole internal units, within the signed 32-bit range.
    void round();
    RkDistance hypothenuse(const RkDistance& other) const;
    RkAngle angleOfSpannedTriangle(const RkDistance& other) const;

    bool operator==(const RkDistance& other) const { return myValue == other.myValue; }
    bool operator!=(const RkDistance& other) const { return myValue != other.myValue; }
    bool operator<(const RkDistance& other) const { return myValue < other.myValue; }
    bool operator>(const RkDistance& other) const { return myValue > other.myValue; }
    bool operator<=(const RkDistance& other) const { return myValue <= other.myValue; }
    bool operator>=(const RkDistance& other) const { return myValue >= other.myValue; }
    // Closer than a hundredth of a millimetre.
    bool fuzzyCompare(const RkDistance& other) const;

    RkDistance operator-() const;
    RkDistance operator+(const RkDistance& other) const;
    RkDistance operator-(const RkDistance& other) const;
    RkDistance& operator+=(const RkDistance& other);
    RkDistance& operator-=(const RkDistance& other);
    RkDistance operator*(double factor) const;
    RkDistance operator/(double divisor) const;
    RkDistance& operator*=(double factor);
    RkDistance& operator/=(double divisor);
    // The plain ratio of the two lengths.
    double operator/(const RkDistance& other) const;

private:
    static RkDistance fromPixels(double pixels);

    double myValue = 0;
};
