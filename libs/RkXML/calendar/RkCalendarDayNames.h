#pragma once

#include <QHash>
#include <QString>

#include "RkLocale.h"
#include "RkXMLExport.h"

// A ready copy of every calendar word of one locale, for code that reads many
// names: filled once from the registry, then read without further look-ups.
class RKXML_EXPORT RkCalendarDayNames
{
public:
    RkCalendarDayNames() = default;
    explicit RkCalendarDayNames(const RkLocale& locale);
    virtual ~RkCalendarDayNames();
    RkCalendarDayNames(const RkCalendarDayNames&) = default;
    RkCalendarDayNames(RkCalendarDayNames&&) = default;
    RkCalendarDayNames& operator=(const RkCalendarDayNames&) = default;
    RkCalendarDayNames& operator=(RkCalendarDayNames&&) = default;

    bool isEmpty() const;
    QString dayOfWeekShort(int day) const { return myDayShort.value(day); }
    QString dayOfWeekLong(int day) const { return myDayLong.value(day); }
    QString monthShort(int month) const { return myMonthShort.value(month); }
    QString monthLong(int month) const { return myMonthLong.value(month); }
    QString calendarWeekShort() const { return myWeekShort; }
    QString calendarWeekLong() const { return myWeekLong; }

private:
    QHash<int, QString> myDayLong;
    QHash<int, QString> myDayShort;
    QHash<int, QString> myMonthLong;
    QHash<int, QString> myMonthShort;
    QString myWeekShort;
    QString myWeekLong;
};
