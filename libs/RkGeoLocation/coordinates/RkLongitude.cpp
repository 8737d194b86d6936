#include "RkLongitude.h"

#include <QCoreApplication>
#include <cmath>

#include "RkCoordinateText.h"

QString RkLongitude::directionIndicator() const
{
    return isInWesternHemisphere() ? QCoreApplication::translate("RkLongitude", "W", "short for 'west'")
                                   : QCoreApplication::translate("RkLongitude", "E", "short for 'east'");
}

RkLongitude RkLongitude::safeLongitude(double degrees)
{
    if (!std::isfinite(degrees))
        return RkLongitude(degrees);
    if (degrees > 180.0)
        degrees -= std::ceil((degrees - 180.0) / 360.0) * 360.0;
    if (degrees < -180.0)
        degrees += std::ceil((-180.0 - degrees) / 360.0) * 360.0;
    return RkLongitude(degrees);
}

RkLongitude RkLongitude::normalized() const
{
    return safeLongitude(myValue);
}

RkLongitude RkLongitude::bounded() const
{
    if (myValue < -180.0)
        return RkLongitude(-180.0);
    if (myValue > 180.0)
        return RkLongitude(180.0);
    return *this;
}

bool RkLongitude::isInValidRange() const
{
    return *this >= RkLongitude(-180.0) && *this <= RkLongitude(180.0);
}

namespace {
bool strictlyEastwards(double from, double to)
{
    double d = to - from;
    if (d < 0.0)
        d += 360.0;
    return 0.0 < d && d < 180.0;
}
} // namespace

bool RkLongitude::isEastOf(const RkLongitude& other) const
{
    return strictlyEastwards(other.myValue, myValue);
}

bool RkLongitude::isWestOf(const RkLongitude& other) const
{
    return strictlyEastwards(myValue, other.myValue);
}

RkLongitude RkLongitude::parse(const QString& text)
{
    return RkLongitude(RkCoordinateText::parse(text, QLatin1Char('E'), QLatin1Char('W')));
}

QString RkLongitude::toString(bool humanReadable) const
{
    if (!isValid())
        return QString();
    if (!humanReadable)
        return directionIndicator() + QString::number(std::fabs(myValue), 'f', 8);
    const QString pattern = isInWesternHemisphere()
        ? QCoreApplication::translate("QObject", "%1° %2′ %3″ West", "Coordinate / Nautilal Bearing   Longitude/Länge")
        : QCoreApplication::translate("QObject", "%1° %2′ %3″ Ost", "Coordinate / Nautilal Bearing   Longitude/Länge");
    return pattern.arg(std::abs(degree())).arg(std::abs(minute())).arg(std::fabs(secondF()));
}

QDebug operator<<(QDebug debug, const RkLongitude& longitude)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << longitude.toString(false);
    return debug;
}
