#pragma once

#include <QDate>
#include <QString>

#include "RkCalendarWeekHeadlineOption.h"
#include "RkCalendarWeekTextOption.h"
#include "RkCalendariumFeatures.h"
#include "RkCalendariumHolidayConfig.h"
#include "RkDateRange.h"
#include "RkLocale.h"
#include "RkXMLExport.h"

// What a calendar page shows: a date with the calendar's holiday configuration,
// and the date arithmetic the calendar code needs. Moves never normalise: a day
// outside the month gives an invalid date, which marks a grid cell as empty.
class RKXML_EXPORT RkCalendariumContentConfig
{
public:
    RkCalendariumContentConfig() = default;
    RkCalendariumContentConfig(const QDate& date, const RkCalendariumHolidayConfig& holidayConfig);
    virtual ~RkCalendariumContentConfig();
    RkCalendariumContentConfig(const RkCalendariumContentConfig&) = default;
    RkCalendariumContentConfig& operator=(const RkCalendariumContentConfig&) = default;

    QDate date() const { return myDate; }
    int day() const { return myDate.day(); }
    int month() const { return myDate.month(); }
    int year() const { return myDate.year(); }
    int dayOfWeek() const { return myDate.dayOfWeek(); }
    int dayInMonthCount() const { return myDate.daysInMonth(); }
    int weekNumber() const { return myDate.weekNumber(); }
    QDate dayInThisMonth(int day) const;
    RkDateRange dayRange() const { return RkDateRange::month(myDate); }

    RkCalendariumHolidayConfig holidayConfig() const { return myHolidayConfig; }
    RkLocale language() const { return myHolidayConfig.language(); }
    QString province() const { return myHolidayConfig.province(); }
    RkCalendariumFeatures features() const { return myHolidayConfig.features(); }
    bool hasFeatures(const RkCalendariumFeatures& features) const { return myHolidayConfig.hasFeatures(features); }
    void setFeatures(const RkCalendariumFeatures& features) { myHolidayConfig.setFeatures(features); }
    bool setFeature(const RkCalendariumFeatures& features, bool on) { return myHolidayConfig.setFeature(features, on); }
    void removeFeatures(const RkCalendariumFeatures& features) { myHolidayConfig.removeFeatures(features); }
    RkCalendarWeekTextOption calendarWeekTextOption() const { return myHolidayConfig.calendarWeekTextOption(); }
    void setCalendarWeekTextOption(const RkCalendarWeekTextOption& option)
    {
        myHolidayConfig.setCalendarWeekTextOption(option);
    }
    RkCalendarWeekHeadlineOption calendarWeekHeadlineOption() const
    {
        return myHolidayConfig.calendarWeekHeadlineOption();
    }
    void setCalendarWeekHeadlineOption(const RkCalendarWeekHeadlineOption& option)
    {
        myHolidayConfig.setCalendarWeekHeadlineOption(option);
    }

    RkCalendariumContentConfig addDays(int days) const { return moveToDay(myDate.addDays(days)); }
    // The day becomes the target month's last day when the month is shorter.
    RkCalendariumContentConfig addMonths(int months) const { return moveToDay(myDate.addMonths(months)); }
    RkCalendariumContentConfig moveToDayInMonth(int day) const { return moveToDay(dayInThisMonth(day)); }
    RkCalendariumContentConfig moveToDay(const QDate& date) const;

    bool isValid() const { return myDate.isValid(); }
    size_t hashKey() const;
    QString describe() const { return myDate.toString(Qt::TextDate); }

    bool operator==(const RkCalendariumContentConfig& other) const;
    bool operator!=(const RkCalendariumContentConfig& other) const { return !(*this == other); }

private:
    QDate myDate;
    RkCalendariumHolidayConfig myHolidayConfig;
};

inline size_t qHash(const RkCalendariumContentConfig& config, size_t = 0)
{
    return config.hashKey();
}
