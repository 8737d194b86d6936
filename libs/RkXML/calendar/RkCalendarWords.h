#pragma once

#include <QDomElement>

#include "RkCalendarDaysOfWeek.h"
#include "RkCalendarLocalizedNamedAtomic.h"
#include "RkCalendarMonthNames.h"
#include "RkLocale.h"
#include "RkXMLExport.h"

// Every calendar word of one language: months, weekdays, the word for week.
class RKXML_EXPORT RkCalendarWords
{
public:
    RkCalendarWords() = default;
    // A "Language" element of the calendar words file.
    explicit RkCalendarWords(const QDomElement& element);
    virtual ~RkCalendarWords();
    RkCalendarWords(const RkCalendarWords&) = default;
    RkCalendarWords& operator=(const RkCalendarWords&) = default;

    RkLocale language() const { return myLanguage; }
    bool isValid() const { return myMonthNames.isValid() && myDaysOfWeek.isValid(); }

    QString shortMonth(int month) const { return myMonthNames.shortMonth(month); }
    QString longMonth(int month) const { return myMonthNames.longMonth(month); }
    QString shortDayOfWeek(int day) const { return myDaysOfWeek.shortDay(day); }
    QString longDayOfWeek(int day) const { return myDaysOfWeek.longDay(day); }
    QString shortWeek() const { return myWeekName.shortName(); }
    QString longWeek() const { return myWeekName.longName(); }

private:
    RkCalendarMonthNames myMonthNames;
    RkCalendarDaysOfWeek myDaysOfWeek;
    RkCalendarLocalizedNamedAtomic myWeekName;
    RkLocale myLanguage;
};
