#pragma once

#include <QDebug>
#include <QString>
#include <QUrlQuery>
#include <QVariant>

#include "RkGeoLocationExport.h"

// An angle on the globe in decimal degrees (negative: south or west), with the
// degrees-minutes-seconds forms of photo metadata and place texts. 720 marks an
// angle that is not set.
class RKGEOLOCATION_EXPORT RkGeoArc
{
public:
    static constexpr double UNSET = 720.0;

    RkGeoArc() = default;
    explicit RkGeoArc(double degrees) : myValue(degrees) {}
    virtual ~RkGeoArc() = default;
    RkGeoArc(const RkGeoArc&) = default;
    RkGeoArc& operator=(const RkGeoArc&) = default;

    // The compass letter; a bare arc has none.
    virtual QString directionIndicator() const { return QString(); }

    void setDecimalDegrees(double degrees) { myValue = degrees; }
    // The three parts are added as given: a negative angle needs all three negative.
    void setDegree(int degree, int minute, double second);

    int degree() const;
    int minute() const;
    double minuteF() const;
    double secondF() const;
    double decimalDegrees() const { return myValue; }
    double degreeF() const { return myValue; }

    double radians() const { return myValue * 0.017453292519943295; }
    static RkGeoArc fromRadians(double radians) { return RkGeoArc(radians * 57.29577951308232); }

    QVariant toVariant() const { return QVariant(myValue); }
    static RkGeoArc fromVariant(const QVariant& variant);

    bool isNull() const { return myValue == 0.0; }
    bool isValid() const { return myValue >= -360.0 && myValue <= 360.0; }

    bool operator==(const RkGeoArc& other) const;
    bool operator!=(const RkGeoArc& other) const { return !(*this == other); }
    bool operator<(const RkGeoArc& other) const { return myValue < other.myValue; }
    bool operator>(const RkGeoArc& other) const { return myValue > other.myValue; }
    bool operator<=(const RkGeoArc& other) const { return *this < other || *this == other; }
    bool operator>=(const RkGeoArc& other) const { return *this > other || *this == other; }

    RkGeoArc operator+(const RkGeoArc& other) const { return RkGeoArc(myValue + other.myValue); }
    RkGeoArc operator-(const RkGeoArc& other) const { return RkGeoArc(myValue - other.myValue); }
    RkGeoArc& operator+=(const RkGeoArc& other)
    {
        myValue += other.myValue;
        return *this;
    }
    RkGeoArc operator*(double factor) const { return RkGeoArc(myValue * factor); }
    RkGeoArc operator/(double divisor) const { return RkGeoArc(quotient(divisor)); }
    RkGeoArc absDistance(const RkGeoArc& other) const;

    QString toString() const;
    static RkGeoArc fromString(const QString& text);
    QString toExifRational() const;
    QString humanReadable(const QString& format, int precision) const;
    void writeTo(QUrlQuery& query, const QString& key) const;

protected:
    double quotient(double divisor) const { return divisor == 0.0 ? UNSET : myValue / divisor; }

    double myValue = UNSET;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkGeoArc& arc);
