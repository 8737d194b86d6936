#include "RkCalendariumContentConfig.h"

#include <QHashFunctions>

RkCalendariumContentConfig::RkCalendariumContentConfig(const QDate& date,
                                                       const RkCalendariumHolidayConfig& holidayConfig)
    : myDate(date)
    , myHolidayConfig(holidayConfig)
{
}

RkCalendariumContentConfig::~RkCalendariumContentConfig() = default;

QDate RkCalendariumContentConfig::dayInThisMonth(int day) const
{
    return QDate(myDate.year(), myDate.month(), day);
}

RkCalendariumContentConfig RkCalendariumContentConfig::moveToDay(const QDate& date) const
{
    return RkCalendariumContentConfig(date, myHolidayConfig);
}

size_t RkCalendariumContentConfig::hashKey() const
{
    return qHash(myDate, 0) ^ myHolidayConfig.hashKey();
}

bool RkCalendariumContentConfig::operator==(const RkCalendariumContentConfig& other) const
{
    return myDate == other.myDate && myHolidayConfig == other.myHolidayConfig;
}
