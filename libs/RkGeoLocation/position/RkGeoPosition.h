#pragma once

#include <QDomElement>
#include <QPointF>
#include <QSharedDataPointer>
#include <QUrlQuery>

#include "RkGeoPositionImpl.h"

// A latitude and a longitude as one implicitly shared value. The default
// position (720, 720) is unset; (0, 0) counts as invalid too, since files and
// devices write it for "no position".
class RKGEOLOCATION_EXPORT RkGeoPosition
{
public:
    RkGeoPosition();
    RkGeoPosition(const RkLatitude& latitude, const RkLongitude& longitude);
    RkGeoPosition(double latitude, double longitude);
    // 'N' and 'E' keep the values positive; any other letter negates them.
    RkGeoPosition(double latitude, char latitudeLetter, double longitude, char longitudeLetter);
    virtual ~RkGeoPosition();
    RkGeoPosition(const RkGeoPosition& other);
    RkGeoPosition(RkGeoPosition&& other) noexcept;
    RkGeoPosition& operator=(const RkGeoPosition& other);
    RkGeoPosition& operator=(RkGeoPosition&& other) noexcept;

    static RkGeoPosition null() { return RkGeoPosition(0.0, 0.0); }

    RkLatitude latitude() const { return d->latitude; }
    RkLongitude longitude() const { return d->longitude; }
    void setLatitude(const RkLatitude& latitude) { d->latitude = latitude; }
    void setLongitude(const RkLongitude& longitude) { d->longitude = longitude; }
    void catchLatitude() { d->latitude = d->latitude.catchOutOfBound(); }

    bool isValid() const;
    bool operator==(const RkGeoPosition& other) const;
    bool operator!=(const RkGeoPosition& other) const { return !(*this == other); }
    bool operator<(const RkGeoPosition& other) const;
    bool operator>(const RkGeoPosition& other) const;

    RkGeoPosition operator+(const RkGeoPosition& other) const;
    RkGeoPosition operator+=(const RkGeoPosition& other);
    RkGeoPosition operator/(double divisor) const;
    RkGeoPosition operator/=(double divisor);

    double latitudeDeviation(double kilometres) const;
    double longitudeDeviation(double kilometres) const;
    RkGeoPosition moveNorthBy(double kilometres) const;
    RkGeoPosition moveEastBy(double kilometres) const;
    // Great-circle distance in km; 6370000 (far beyond any real distance) when
    // either position is invalid.
    double distance(const RkGeoPosition& other) const;
    RkGeoPosition normalized() const;
    size_t hashValue() const;
    QPointF toPointF() const { return QPointF(d->longitude.decimalDegrees(), d->latitude.decimalDegrees()); }

    bool isInNorthernHemisphere() const { return d->latitude.isInNorthernHemisphere(); }
    bool isInSouthernHemisphere() const { return d->latitude.isInSouthernHemisphere(); }
    bool isInEasternHemisphere() const { return d->longitude.isInEasternHemisphere(); }
    bool isInWesternHemisphere() const { return d->longitude.isInWesternHemisphere(); }
    bool isNorthOf(const RkLatitude& latitude) const { return d->latitude > latitude; }
    bool isSouthOf(const RkLatitude& latitude) const { return d->latitude < latitude; }
    bool isNorthOf(const RkGeoPosition& other) const { return isNorthOf(other.latitude()); }
    bool isSouthOf(const RkGeoPosition& other) const { return isSouthOf(other.latitude()); }
    bool isEastOf(const RkLongitude& longitude) const { return d->longitude.isEastOf(longitude); }
    bool isWestOf(const RkLongitude& longitude) const { return d->longitude.isWestOf(longitude); }
    bool isEastOf(const RkGeoPosition& other) const { return isEastOf(other.longitude()); }
    bool isWestOf(const RkGeoPosition& other) const { return isWestOf(other.longitude()); }

    QString toString(bool humanReadable) const;
    // Two white-space separated coordinates, as typed into a place search.
    static RkGeoPosition parse(const QString& text);
    // "latitude; longitude", each in degrees, minutes and seconds separated by commas.
    static RkGeoPosition fromString(const QString& text);
    void writeToXml(QDomElement& element) const;
    static RkGeoPosition fromXml(const QDomElement& element, const QString& prefix = QString());
    void writeTo(QUrlQuery& query) const;

private:
    QSharedDataPointer<RkGeoPositionImpl> d;
};

inline size_t qHash(const RkGeoPosition& position, size_t = 0)
{
    return position.hashValue();
}

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkGeoPosition& position);
