#pragma once

#include "RkGeoArc.h"

// A longitude: a circular axis on which east and west are decided modulo a full
// turn and across the date line.
class RKGEOLOCATION_EXPORT RkLongitude : public RkGeoArc
{
public:
    RkLongitude() = default;
    explicit RkLongitude(double degrees) : RkGeoArc(degrees) {}
    RkLongitude(const RkGeoArc& arc) : RkGeoArc(arc) {}

    QString directionIndicator() const override;

    static RkLongitude safeLongitude(double degrees);
    RkLongitude normalized() const;
    RkLongitude bounded() const;
    bool isInValidRange() const;
    bool isEastOf(const RkLongitude& other) const;
    bool isWestOf(const RkLongitude& other) const;
    bool isInWesternHemisphere() const { return isWestOf(RkLongitude(0.0)); }
    bool isInEasternHemisphere() const { return !isInWesternHemisphere(); }

    RkLongitude operator+(const RkLongitude& other) const { return RkLongitude(myValue + other.myValue); }
    RkLongitude operator-(const RkLongitude& other) const { return RkLongitude(myValue - other.myValue); }
    RkLongitude& operator+=(const RkLongitude& other)
    {
        myValue += other.myValue;
        return *this;
    }
    RkLongitude operator*(double factor) const { return RkLongitude(myValue * factor); }
    RkLongitude operator/(double divisor) const { return RkLongitude(quotient(divisor)); }

    static RkLongitude parse(const QString& text);
    QString toString(bool humanReadable) const;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkLongitude& longitude);
