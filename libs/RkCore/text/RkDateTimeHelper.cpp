#include "RkDateTimeHelper.h"

#include <QLocale>
#include <QTimeZone>

RkDateTimeHelper::~RkDateTimeHelper() = default;

QString RkDateTimeHelper::displayString(const QDateTime& dateTime) const
{
    const QTimeZone zone = dateTime.timeZone();
    const QTimeZone::TimeType type =
        zone.isDaylightTime(dateTime) ? QTimeZone::DaylightTime : QTimeZone::StandardTime;
    const QString zoneName = zone.displayName(type, QTimeZone::ShortName, QLocale(QLocale::German, QLocale::Germany));
    return QLocale::system().toString(dateTime, QLocale::ShortFormat) + QLatin1Char(' ') + zoneName;
}
