#include "RkGeoPosition.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

RkGeoPosition::RkGeoPosition() : d(new RkGeoPositionImpl) {}

RkGeoPosition::RkGeoPosition(const RkLatitude& latitude, const RkLongitude& longitude)
    : d(new RkGeoPositionImpl(latitude, longitude))
{
}

RkGeoPosition::RkGeoPosition(double latitude, double longitude)
    : d(new RkGeoPositionImpl(RkLatitude(latitude), RkLongitude(longitude)))
{
}

RkGeoPosition::RkGeoPosition(double latitude, char latitudeLetter, double longitude, char longitudeLetter)
    : d(new RkGeoPositionImpl(RkLatitude(latitudeLetter == 'N' ? latitude : -latitude),
                              RkLongitude(longitudeLetter == 'E' ? longitude : -longitude)))
{
}

RkGeoPosition::~RkGeoPosition() = default;
RkGeoPosition::RkGeoPosition(const RkGeoPosition& other) = default;
RkGeoPosition::RkGeoPosition(RkGeoPosition&& other) noexcept = default;
RkGeoPosition& RkGeoPosition::operator=(const RkGeoPosition& other) = default;
RkGeoPosition& RkGeoPosition::operator=(RkGeoPosition&& other) noexcept = default;

bool RkGeoPosition::isValid() const
{
    const double lat = d->latitude.decimalDegrees();
    const double lon = d->longitude.decimalDegrees();
    return d->latitude.isValid() && d->longitude.isValid() && !(lat == 0.0 && lon == 0.0);
}

bool RkGeoPosition::operator==(const RkGeoPosition& other) const
{
    if (d.constData() == other.d.constData())
        return true;
    return d->latitude == other.d->latitude && d->longitude == other.d->longitude;
}

bool RkGeoPosition::operator<(const RkGeoPosition& other) const
{
    if (d->latitude == other.d->latitude)
        return d->longitude < other.d->longitude;
    return d->latitude < other.d->latitude;
}

bool RkGeoPosition::operator>(const RkGeoPosition& other) const
{
    if (d->latitude == other.d->latitude)
        return d->longitude > other.d->longitude;
    return d->latitude > other.d->latitude;
}

RkGeoPosition RkGeoPosition::operator+(const RkGeoPosition& other) const
{
    return RkGeoPosition(d->latitude + other.d->latitude, d->longitude + other.d->longitude);
}

RkGeoPosition RkGeoPosition::operator+=(const RkGeoPosition& other)
{
    *this = *this + other;
    return *this;
}

RkGeoPosition RkGeoPosition::operator/(double divisor) const
{
    return RkGeoPosition(d->latitude / divisor, d->longitude / divisor);
}

RkGeoPosition RkGeoPosition::operator/=(double divisor)
{
    *this = *this / divisor;
    return *this;
}

double RkGeoPosition::latitudeDeviation(double kilometres) const
{
    if (kilometres == 0.0)
        return 0.0;
    return kilometres / RkGeoPositionImpl::ARCMINUTELENGTH / 60.0;
}

double RkGeoPosition::longitudeDeviation(double kilometres) const
{
    if (kilometres == 0.0)
        return 0.0;
    return kilometres
        / (std::cos(d->latitude.decimalDegrees() * RkGeoPositionImpl::PI / 180.0) * RkGeoPositionImpl::_2PiR);
}

RkGeoPosition RkGeoPosition::moveNorthBy(double kilometres) const
{
    return RkGeoPosition(d->latitude + RkLatitude(latitudeDeviation(kilometres)), d->longitude);
}

RkGeoPosition RkGeoPosition::moveEastBy(double kilometres) const
{
    return RkGeoPosition(d->latitude, d->longitude + RkLongitude(longitudeDeviation(kilometres)));
}

double RkGeoPosition::distance(const RkGeoPosition& other) const
{
    if (!isValid() || !other.isValid())
        return 6370000.0;
    const double deltaLatitude = d->latitude.absDistance(other.d->latitude).radians();
    const double deltaLongitude = d->longitude.absDistance(other.d->longitude).radians();
    const double latitude1 = d->latitude.radians();
    const double latitude2 = other.d->latitude.radians();
    const double sinLatitude = std::sin(deltaLatitude / 2.0);
    const double sinLongitude = std::sin(deltaLongitude / 2.0);
    const double a =
        sinLatitude * sinLatitude + sinLongitude * sinLongitude * std::cos(latitude1) * std::cos(latitude2);
    const double c = 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
    return RkGeoPositionImpl::EARTHRADIUS * c;
}

RkGeoPosition RkGeoPosition::normalized() const
{
    return RkGeoPosition(d->latitude, d->longitude.normalized());
}

size_t RkGeoPosition::hashValue() const
{
    return qHash(d->latitude.decimalDegrees() + d->longitude.decimalDegrees(), 0);
}

QString RkGeoPosition::toString(bool humanReadable) const
{
    if (humanReadable && d->latitude.isValid() && d->longitude.isValid())
        return d->latitude.toString(true) + QStringLiteral("<br>") + d->longitude.toString(true);
    return d->latitude.toString(false) + QStringLiteral("; ") + d->longitude.toString(false);
}

RkGeoPosition RkGeoPosition::parse(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList parts = text.trimmed().split(whiteSpace);
    if (parts.size() != 2)
        return RkGeoPosition();
    const RkLatitude latitude = RkLatitude::parse(parts.at(0));
    const RkLongitude longitude = RkLongitude::parse(parts.at(1));
    if (!latitude.isValid() || !longitude.isValid())
        return RkGeoPosition();
    return RkGeoPosition(latitude, longitude);
}

RkGeoPosition RkGeoPosition::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() < 2)
        return RkGeoPosition();
    const RkLatitude latitude = RkGeoArc::fromString(parts.at(0).trimmed());
    const RkLongitude longitude = RkGeoArc::fromString(parts.at(1).trimmed());
    if (!latitude.isValid() || !longitude.isValid())
        return RkGeoPosition();
    return RkGeoPosition(latitude, longitude);
}

void RkGeoPosition::writeToXml(QDomElement& element) const
{
    if (!isValid())
        return;
    element.setAttribute(QStringLiteral("latitude"), d->latitude.decimalDegrees());
    element.setAttribute(QStringLiteral("longitude"), d->longitude.decimalDegrees());
}

RkGeoPosition RkGeoPosition::fromXml(const QDomElement& element, const QString& prefix)
{
    const QString fallback = QStringLiteral("-720.0");
    const double latitude = element.attribute(prefix + QStringLiteral("latitude"), fallback).toDouble();
    const double longitude = element.attribute(prefix + QStringLiteral("longitude"), fallback).toDouble();
    return RkGeoPosition(latitude, longitude);
}

void RkGeoPosition::writeTo(QUrlQuery& query) const
{
    d->latitude.RkGeoArc::writeTo(query, QStringLiteral("latitude"));
    d->longitude.RkGeoArc::writeTo(query, QStringLiteral("longitude"));
}

QDebug operator<<(QDebug debug, const RkGeoPosition& position)
{
    QDebugStateSaver saver(debug);
    debug << "Lat" << QString::number(position.latitude().decimalDegrees(), 'g', 8).toUtf8().constData() << "; Lon"
          << QString::number(position.longitude().decimalDegrees(), 'g', 8).toUtf8().constData();
    return debug;
}
