#include "RkLatitude.h"

#include <QCoreApplication>
#include <cmath>

#include "RkCoordinateText.h"

QString RkLatitude::directionIndicator() const
{
    return isInNorthernHemisphere() ? QCoreApplication::translate("RkLatitude", "N", "short for 'north'")
                                    : QCoreApplication::translate("RkLatitude", "S", "short for 'south'");
}

RkLatitude RkLatitude::safeLatitude(double degrees)
{
    // Repeated steps never bring an infinite value into range.
    if (!std::isfinite(degrees))
        return RkLatitude(degrees);
    if (degrees > 90.0)
        degrees -= std::ceil((degrees - 90.0) / 180.0) * 180.0;
    if (degrees < -90.0)
        degrees += std::ceil((-90.0 - degrees) / 180.0) * 180.0;
    return RkLatitude(degrees);
}

RkLatitude RkLatitude::bounded() const
{
    if (myValue < -90.0)
        return RkLatitude(-90.0);
    if (myValue > 90.0)
        return RkLatitude(90.0);
    return *this;
}

RkLatitude RkLatitude::catchOutOfBound() const
{
    if (*this <= RkLatitude(-90.0))
        return RkLatitude(-89.99);
    if (*this >= RkLatitude(90.0))
        return RkLatitude(89.99);
    return *this;
}

bool RkLatitude::isInValidRange() const
{
    return *this >= RkLatitude(-90.0) && *this <= RkLatitude(90.0);
}

RkLatitude RkLatitude::parse(const QString& text)
{
    return RkLatitude(RkCoordinateText::parse(text, QLatin1Char('N'), QLatin1Char('S')));
}

QString RkLatitude::toString(bool humanReadable) const
{
    if (!isValid())
        return QString();
    if (!humanReadable)
        return directionIndicator() + QString::number(std::fabs(myValue), 'f', 8);
    const QString pattern = isInNorthernHemisphere()
        ? QCoreApplication::translate("QObject", "%1° %2′ %3″ Nord", "Coordinate / Nautical Bearing  Latitude  Breite")
        : QCoreApplication::translate("QObject", "%1° %2′ %3″ Süd", "Coordinate / Nautical Bearing  Latitude  Breite");
    return pattern.arg(std::abs(degree())).arg(std::abs(minute())).arg(std::fabs(secondF()));
}

QDebug operator<<(QDebug debug, const RkLatitude& latitude)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << latitude.toString(false) << QStringLiteral("°");
    return debug;
}
