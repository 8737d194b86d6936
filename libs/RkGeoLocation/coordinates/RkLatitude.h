#pragma once

#include "RkGeoArc.h"

// A latitude: a bounded axis from the south pole (-90) to the north pole (+90).
class RKGEOLOCATION_EXPORT RkLatitude : public RkGeoArc
{
public:
    RkLatitude() = default;
    explicit RkLatitude(double degrees) : RkGeoArc(degrees) {}
    RkLatitude(const RkGeoArc& arc) : RkGeoArc(arc) {}

    QString directionIndicator() const override;

    static RkLatitude safeLatitude(double degrees);
    RkLatitude bounded() const;
    RkLatitude catchOutOfBound() const;
    bool isInValidRange() const;
    bool isInNorthernHemisphere() const { return !(myValue < 0.0); }
    bool isInSouthernHemisphere() const { return myValue < 0.0; }
    bool isNorthOf(const RkLatitude& other) const { return *this > other; }
    bool isSouthOf(const RkLatitude& other) const { return *this < other; }

    RkLatitude operator+(const RkLatitude& other) const { return RkLatitude(myValue + other.myValue); }
    RkLatitude operator-(const RkLatitude& other) const { return RkLatitude(myValue - other.myValue); }
    RkLatitude& operator+=(const RkLatitude& other)
    {
        myValue += other.myValue;
        return *this;
    }
    RkLatitude operator*(double factor) const { return RkLatitude(myValue * factor); }
    RkLatitude operator/(double divisor) const { return RkLatitude(quotient(divisor)); }

    static RkLatitude parse(const QString& text);
    QString toString(bool humanReadable) const;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkLatitude& latitude);
